#pragma once

#include "win32/gdi_handles.h"

#include <string>
#include <string_view>

// What the windows take from the executable and the system: the icon, the icon pointer, the pictures
// built into the executable, the user's decimal separator and the program's own folder.

// Once, before the first window: the common controls of version 6.
void StartProgram();

// COM on this thread, for the picture decoder and the shell: started the first time one of them is
// needed, not with the program, since the main window needs neither.
void StartCom();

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

// The decimal separator of the user's regional settings.
std::string RegionalDecimalSeparator();

// The folder that holds the program's executable, without a trailing separator.
std::wstring ProgramFolder();
