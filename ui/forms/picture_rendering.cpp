#include "forms/picture_rendering.h"

#include <cmath>

PictureRendering RenderingFor(std::string_view file, double scale) {
    int chosen = kPictureRenderings[0];
    for (const int percent : kPictureRenderings) {
        chosen = percent;
        // A little room for the scale's own rounding: 1.5 worked out from 144 dpi is 1.5 or a hair off it.
        if (percent >= scale * 100 - 1e-6) {
            break;
        }
    }
    if (chosen == kPictureRenderings[0]) {
        return {std::string(file), chosen};
    }
    const std::size_t dot = file.rfind('.');
    const std::string_view stem = file.substr(0, dot);
    const std::string_view suffix = dot == std::string_view::npos ? std::string_view() : file.substr(dot);
    return {std::string(stem) + "-" + std::to_string(chosen) + std::string(suffix), chosen};
}

int DrawnPixels(int rendered, int percent, double scale) {
    return static_cast<int>(std::floor(rendered * scale * 100 / percent + 0.5));
}
