// orvelin.exe as it starts on Windows 7 and 8, for the start-up benchmark: the program itself, told
// before its first window that the system has none of the dpi functions of Windows 8.1 and 10, so that it
// takes the calls standing in for them.
#include "win32/dpi_functions.h"
#include "win32/run_program.h"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int showCommand) {
    UseDpiFunctionsOf(DpiFunctionsOf::Windows7);
    return RunProgram(showCommand);
}
