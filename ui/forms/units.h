#pragma once

#include "forms/pixel_rect.h"
#include "forms/twips_rect.h"

// Twips and points become device pixels here and nowhere else, for every front end. A twip is a
// twentieth of a point, so 1440 make an inch: 15 twips a pixel at 96 dots per inch, 10 at 144.

inline constexpr int kTwipsPerInch = 1440;
inline constexpr int kPointsPerInch = 72;
// The dots per inch of a screen at 100 % scaling.
inline constexpr int kBaseDpi = 96;

// Rounded to the nearest pixel, halves away from zero (as the Windows MulDiv rounds).
int TwipsToPixels(int twips, int dpi);
PixelRect ToPixels(const TwipsRect& rect, int dpi);

// A font's height in pixels, rounded to the nearest, halves away from zero.
int PointsToPixels(double points, int dpi);
