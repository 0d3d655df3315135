#pragma once

#include <windows.h>

#include <functional>
#include <string_view>

// One font at any character height in pixels, made once by the window that owns its fonts.
using FontOfSize = std::function<HFONT(int pixels)>;

// Sets a label's text in `font` at `pixels`, or, only when the whole text would not fit in the label, in
// the largest smaller size of the same font that does; drawn again at once when `redraw`. A text that is
// the label's already is kept, so that a label is fitted again to a new size or dpi with no change of
// text reported.
void SetFittedText(HWND label, std::wstring_view text, const FontOfSize& font, int pixels, bool redraw);
