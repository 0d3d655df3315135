// orvelin.exe as it starts on Windows 7 and 8, for the start-up benchmark: the program of ui/main_win32.cpp,
// told before its first window that the system has none of the dpi functions of Windows 8.1 and 10, so
// that it takes the calls standing in for them.
#include "dpi_functions.h"
#include "form1_window.h"
#include "message_loop.h"
#include "program_resources.h"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int showCommand) {
    UseDpiFunctionsOf(DpiFunctionsOf::Windows7);
    StartWindowsProgram();
    Form1Window form(RegionalDecimalSeparator(), SystemShellOpen());
    form.Show(showCommand);
    return RunMessageLoop();
}
