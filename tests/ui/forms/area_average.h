#pragma once

// The tests' own smooth reduction of a picture, to compare a front end's with: each pixel of the result
// is the mean of the area of the original it covers, each pixel of the original weighted by how much of
// it lies in that area (a box filter, which smooth reductions come near).

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

using Levels = std::array<double, 3>;  // red, green, blue

// `at(x, y)` gives the original's levels at a pixel of its `width` x `height`; the result is `toWidth` x
// `toHeight`, no larger, its rows one after the other.
template <typename At>
std::vector<Levels> AreaAverage(At at, int width, int height, int toWidth, int toHeight) {
    // The pixels of the original that one pixel of the result covers along an axis, with their weights.
    const auto spans = [](int from, int to) {
        std::vector<std::vector<std::pair<int, double>>> all(static_cast<std::size_t>(to));
        const double step = static_cast<double>(from) / to;
        for (int i = 0; i < to; ++i) {
            const double start = i * step;
            const double end = start + step;
            for (int p = static_cast<int>(std::floor(start)); p < std::min(from, static_cast<int>(std::ceil(end)));
                 ++p) {
                const double overlap = std::min(end, p + 1.0) - std::max(start, static_cast<double>(p));
                if (overlap > 0) {
                    all[static_cast<std::size_t>(i)].emplace_back(p, overlap / step);
                }
            }
        }
        return all;
    };
    const auto columns = spans(width, toWidth);
    const auto rows = spans(height, toHeight);
    std::vector<Levels> result;
    result.reserve(static_cast<std::size_t>(toWidth) * static_cast<std::size_t>(toHeight));
    for (const auto& row : rows) {
        for (const auto& column : columns) {
            Levels sum{};
            for (const auto& [y, wy] : row) {
                for (const auto& [x, wx] : column) {
                    const Levels levels = at(x, y);
                    for (std::size_t c = 0; c < 3; ++c) {
                        sum[c] += levels[c] * wx * wy;
                    }
                }
            }
            result.push_back(sum);
        }
    }
    return result;
}
