#pragma once

#include <string_view>

// A font as the windows name it: a face, a size in points, a weight. A front end maps a face the system
// lacks to one it has.
struct FontSpec {
    std::string_view face{};
    double points = 0.0;
    bool bold = false;

    friend bool operator==(const FontSpec&, const FontSpec&) = default;
};
