#pragma once

#include "win32/gdi_handles.h"

#include <string_view>

// The pictures built into the executable: the About picture, the program's icon and the icon pointer.

// The money bag at a size in pixels.
IconHandle LoadApplicationIcon(int size);
// The same, shared: the system's own, freed with the program; for a window class, at one of the system's
// standard sizes.
HICON LoadSharedApplicationIcon(int size);

// The money bag as a mouse pointer for a window at `dpi`, pointing from the tip of the bag's tied top.
IconHandle MakeIconPointer(int dpi);

// A picture as the windows' description names it ("banknote.jpg"), for a window at `dpi`: its rendering
// for that scaling (RenderingFor), decoded into a bitmap at the size it is drawn at, scaled smoothly
// where that is not the rendering's own; nothing when it cannot be had.
BitmapHandle LoadPicture(std::string_view file, int dpi);
