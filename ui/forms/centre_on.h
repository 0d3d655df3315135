#pragma once

#include "forms/pixel_rect.h"

// Where a window that opens over its owner goes: its rectangle, of its own size, with its middle on the
// owner's middle, frames included. Half a pixel left over goes to the left and top, on either side of the
// owner when the window is the larger. The result may still need moving into the work area.
PixelRect CentreOn(const PixelRect& owner, const PixelRect& window);
