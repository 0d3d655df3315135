#pragma once

#include "forms/pixel_rect.h"

// Where a window goes on its screen: its rectangle, frame included, moved into the work area (the screen
// less its task bars) by the least distance. A window that fits whole keeps its place; on an axis where it
// is larger than the area, its left or top edge stays inside, so that its title bar can still be reached.
PixelRect MoveInside(const PixelRect& window, const PixelRect& area);
