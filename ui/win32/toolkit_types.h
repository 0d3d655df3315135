#pragma once

#include "forms/pixel_rect.h"
#include "forms/rgb.h"

#include <windows.h>

// The description's colours and rectangles in the system's own types, and back: written once, so that no
// place reads a channel or an edge for another. A RECT holds its right and bottom edges, a PixelRect its
// width and height.
inline COLORREF ToColorRef(Rgb colour) { return RGB(colour.red, colour.green, colour.blue); }

inline Rgb ToRgb(COLORREF colour) { return {GetRValue(colour), GetGValue(colour), GetBValue(colour)}; }

inline RECT ToRect(const PixelRect& rect) {
    return {rect.left, rect.top, rect.left + rect.width, rect.top + rect.height};
}

inline PixelRect ToPixelRect(const RECT& rect) {
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}
