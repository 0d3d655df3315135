#pragma once

#include <QRect>

// Positions and sizes are laid out in twips; 15 of them make one logical pixel.
constexpr int FromTwips(int twips) { return twips / 15; }

inline QRect TwipsRect(int left, int top, int width, int height) {
    return {FromTwips(left), FromTwips(top), FromTwips(width), FromTwips(height)};
}
