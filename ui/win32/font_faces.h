#pragma once

#include "forms/font_spec.h"
#include "win32/gdi_handles.h"

#include <string>
#include <string_view>

// The faces the windows are described with, as the system is asked for them. "MS Sans Serif" is a
// bitmap font on Windows, which GDI can only scale by whole multiples: its TrueType successor
// "Microsoft Sans Serif" (on every Windows since 2000, drawn to the same metrics) is asked for in its
// place, so that every size holds at every dpi. Any other face is asked for as it is named.
std::wstring SystemFace(std::string_view describedFace);

// The described font at a character height of `pixels`, as an outline font drawn with ClearType.
FontHandle MakeFont(const FontSpec& described, int pixels);
