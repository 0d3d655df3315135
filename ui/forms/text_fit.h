#pragma once

#include <functional>

// A text that would not fit its control whole is set smaller, never clipped: a clipped figure would read
// as another number. Below this many pixels it is left to clip.
inline constexpr int kSmallestFittedPixelSize = 6;

// The largest font height in pixels, from pixelSize down to kSmallestFittedPixelSize, at which `fits`
// says the whole text fits; `fits` measures with the front end's own fonts.
int FittedPixelSize(int pixelSize, const std::function<bool(int pixelSize)>& fits);
