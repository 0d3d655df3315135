#pragma once

#include <windows.h>

// A frame with its caption on its top edge, drawn the same under every theme: an etched border from the
// middle of its caption down, and the caption in the colours its window gives it (a themed group box
// would draw the theme's). Its inside is left to its window, which fills it with the frame's colour.
class CaptionFrame {
public:
    // Gives `frame`, a group box, this drawing; false when the system refuses. The caption is placed for
    // the dpi that `dpi` holds at each paint, which must outlive the frame.
    static bool Subclass(HWND frame, const int& dpi);

private:
    static LRESULT CALLBACK Paint(HWND frame, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR dpi);
};
