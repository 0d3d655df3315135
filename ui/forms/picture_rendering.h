#pragma once

#include <string>
#include <string_view>

// A picture of the resources is drawn from the box's top-left corner at its own size at 96 dpi grown with
// the window's scaling, and it comes in one rendering for each of the scalings below, each drawn from the
// picture's drawing at its own size so that its lines stay one device pixel sharp: the file the windows'
// description names ("banknote.jpg") at 100 %, "banknote-150.jpg" and "banknote-200.jpg".
inline constexpr int kPictureRenderings[] = {100, 150, 200};

struct PictureRendering {
    std::string file;  // among the resources
    int percent;       // the scaling it was drawn for
};

// The rendering to draw `file` from at `scale`, the device pixels to a pixel at 96 dpi (1.5 at 144 dpi):
// the one drawn for that scaling or the nearest above it, which is then scaled down; above the largest,
// the largest, scaled up.
PictureRendering RenderingFor(std::string_view file, double scale);

// The picture's width or height in device pixels at `scale`, from the `rendered` pixels of its rendering
// for `percent`: its size at 96 dpi grown with the scale, rounded to the nearest, halves up.
int DrawnPixels(int rendered, int percent, double scale);
