#pragma once

// A rectangle in device pixels: left and top edges inside the container, width and height.
struct PixelRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};
