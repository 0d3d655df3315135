#pragma once

#include "forms/font_spec.h"

#include <string_view>

// The faces the windows are described with, and the font of their ordinary text (the labels, the frames'
// captions, the progress window's words and button), shared so that one window cannot drift from another.
inline constexpr std::string_view kSansSerif = "MS Sans Serif";
inline constexpr std::string_view kArial = "Arial";
inline constexpr FontSpec kCaptionFont{kArial, 12};
