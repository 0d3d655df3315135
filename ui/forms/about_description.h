#pragma once

#include "forms/window_description.h"

// Where the icon pointer points from, in the icon's pixels: the tip of the money bag's tied top.
inline constexpr int kIconPointerHotspotX = 15;
inline constexpr int kIconPointerHotspotY = 0;

// The About window: the picture, the name and version, the author credit, an invitation to write, the
// address, and "OK".
const WindowDescription& AboutDescription();
