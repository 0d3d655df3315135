#pragma once

// How sharp the About picture is drawn, measured the same way on both front ends' screens: the 10-90 %
// rise width across the top edge of the banknote's front. In the drawing (resources/banknote.svg) that
// edge is 4 pixels below the picture's top at 96 dpi, between the white above it and the note's outline,
// 1 pixel wide at 96 dpi, in #8fb7a0, below it; the edge lies on a device pixel's boundary at 100, 150
// and 200 %. Drawn from a rendering made at the window's own scale it rises within about one device
// pixel; a smaller rendering blown up to that scale spreads it over more, and never comes as near the
// outline's own colour, which is narrower than the blur.

#include <cmath>
#include <limits>
#include <vector>

struct EdgeRise {
    // Over how many pixels the levels go from 10 % to 90 % of the way from the one side's level to the
    // other's; infinite when they never get that far.
    double width = std::numeric_limits<double>::infinity();
    // Where they cross half way, in pixels from the top of the picture (the boundary between pixel rows
    // 3 and 4 is at 3.5, between their centres); NaN when they never do.
    double middle = std::numeric_limits<double>::quiet_NaN();
};

// The red of white and of the outline's #8fb7a0, the two sides of the edge.
inline constexpr double kAboveEdgeRed = 255;
inline constexpr double kOutlineRed = 0x8f;

// Where `levels`, one a pixel going down, first cross `fraction` of the way from `from` to `to`, between
// the centres of two pixels in a line; NaN when they never do.
inline double Crossing(const std::vector<double>& levels, double from, double to, double fraction) {
    const double wanted = from + fraction * (to - from);
    for (std::size_t i = 0; i + 1 < levels.size(); ++i) {
        const double a = levels[i];
        const double b = levels[i + 1];
        if ((a - wanted) * (b - wanted) <= 0 && a != b) {
            return static_cast<double>(i) + (wanted - a) / (b - a);
        }
    }
    return std::numeric_limits<double>::quiet_NaN();
}

// The edge as drawn at `scale` (1.5 at 144 dpi), from `red(x, y)`, the red of the pixel at (x, y) from the
// picture's top-left corner: the mean over the columns of the note's straight top, clear of its round
// corners, of each row from the first below the top to the first below the outline.
template <typename Red>
EdgeRise BanknoteTopEdge(Red red, double scale) {
    const int firstColumn = static_cast<int>(std::lround(30 * scale));
    const int lastColumn = static_cast<int>(std::lround(190 * scale));
    const int firstRow = static_cast<int>(std::lround(1 * scale));
    const int lastRow = static_cast<int>(std::lround(5 * scale));
    std::vector<double> levels;
    for (int y = firstRow; y <= lastRow; ++y) {
        double sum = 0;
        for (int x = firstColumn; x <= lastColumn; ++x) {
            sum += red(x, y);
        }
        levels.push_back(sum / (lastColumn - firstColumn + 1));
    }
    EdgeRise rise;
    const double low = Crossing(levels, kAboveEdgeRed, kOutlineRed, 0.1);
    const double high = Crossing(levels, kAboveEdgeRed, kOutlineRed, 0.9);
    if (!std::isnan(low) && !std::isnan(high)) {
        rise.width = high - low;
    }
    rise.middle = firstRow + Crossing(levels, kAboveEdgeRed, kOutlineRed, 0.5);
    return rise;
}
