#pragma once

// The whole program: the common controls, the main window, and its messages until the last window has
// closed; gives the exit status, kUnbuiltWindowStatus when the main window cannot be made (the user has
// been told).
int RunProgram(int showCommand);
