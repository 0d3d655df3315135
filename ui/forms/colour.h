#pragma once

#include "forms/rgb.h"
#include "forms/system_colour.h"

#include <variant>

// A colour as the windows give it: either fixed, or the system's colour of that name.
using Colour = std::variant<Rgb, SystemColour>;
