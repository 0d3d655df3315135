#pragma once

#include "forms/pixel_rect.h"

// Where a window goes on its screen: its rectangle, frame included, moved into the work area (the screen
// less its task bars) by the least distance. A window that fits whole keeps its place; on an axis where it
// is larger than the area, its left or top edge stays inside, so that its title bar can still be reached.
PixelRect MoveInside(const PixelRect& window, const PixelRect& area);

// The dpi a window's inside is laid out at on a screen of `dpi`: that dpi where the window fits the work
// area whole, frame included; otherwise the largest one, down to kBaseDpi (100 %), at which it does, so
// that every control, text and picture stays in reach, scaled together; kBaseDpi when none fits, where
// MoveInside keeps the title bar in reach. `clientWidth` and `clientHeight` are the described client area
// in twips; `frameWidth` and `frameHeight`, the pixels the system's frame adds across and down at the
// screen's dpi, whatever the inside is laid out at. A screen below kBaseDpi keeps its own.
int FittingDpi(int dpi, int clientWidth, int clientHeight, int frameWidth, int frameHeight, const PixelRect& area);
