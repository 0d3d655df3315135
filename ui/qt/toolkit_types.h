#pragma once

#include "forms/pixel_rect.h"
#include "forms/rgb.h"

#include <QColor>
#include <QRect>

#include <cstdint>

// The description's colours and rectangles in Qt's own types, and back: written once, so that no place
// reads a channel or an edge for another.
inline QColor ToQColor(Rgb colour) { return {colour.red, colour.green, colour.blue}; }

inline Rgb ToRgb(const QColor& colour) {
    return {static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
            static_cast<std::uint8_t>(colour.blue())};
}

inline QRect ToQRect(const PixelRect& rect) { return {rect.left, rect.top, rect.width, rect.height}; }

inline PixelRect ToPixelRect(const QRect& rect) { return {rect.x(), rect.y(), rect.width(), rect.height()}; }
