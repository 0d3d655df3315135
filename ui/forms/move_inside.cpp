#include "forms/move_inside.h"

#include "forms/units.h"

#include <algorithm>

namespace {

// One axis: back from the far edge first, then from the near one, which wins when the window is larger.
int MovedEdge(int edge, int size, int areaEdge, int areaSize) {
    return std::max(areaEdge, std::min(edge, areaEdge + areaSize - size));
}

}  // namespace

PixelRect MoveInside(const PixelRect& window, const PixelRect& area) {
    return {.left = MovedEdge(window.left, window.width, area.left, area.width),
            .top = MovedEdge(window.top, window.height, area.top, area.height),
            .width = window.width,
            .height = window.height};
}

int FittingDpi(int dpi, int clientWidth, int clientHeight, int frameWidth, int frameHeight, const PixelRect& area) {
    for (int tried = dpi; tried > kBaseDpi; --tried) {
        if (TwipsToPixels(clientWidth, tried) + frameWidth <= area.width &&
            TwipsToPixels(clientHeight, tried) + frameHeight <= area.height) {
            return tried;
        }
    }
    return dpi < kBaseDpi ? dpi : kBaseDpi;
}
