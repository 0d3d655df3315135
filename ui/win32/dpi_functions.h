#pragma once

#include <windows.h>

// The dpi of the windows and the sizes that follow from it, on every Windows the program starts on.
// Windows 10 (version 1607) gives them per window and per dpi; Windows 8.1 gives the dpi of each screen;
// Windows 7 and 8 only the system's. Each function is looked up the first time it is needed, so that the
// loader never refuses the program for one it lacks, and the older call stands in where it is missing.

// The dpi the system lays out new windows for.
int SystemDpi();
// The dpi of the screen the window is on.
int WindowDpi(HWND window);
// Grows `frame` from a client area to the window around it, for a window at `dpi`.
void AdjustFrameForDpi(RECT& frame, DWORD style, DWORD extendedStyle, int dpi);
// A size the system gives (SM_CXICON, ...) for a window at `dpi`.
int SystemMetricForDpi(int metric, int dpi);

// The newest Windows whose dpi functions may be used. The program uses whatever its system has; the
// window tests, before their first window, also choose an older set, so that what runs there is walked.
enum class DpiFunctionsOf { Windows10, Windows81, Windows7 };
void UseDpiFunctionsOf(DpiFunctionsOf windows);
