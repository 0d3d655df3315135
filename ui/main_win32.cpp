#include "form1_window.h"
#include "message_loop.h"
#include "program_resources.h"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int showCommand) {
    StartWindowsProgram();
    Form1Window form(RegionalDecimalSeparator(), SystemShellOpen());
    form.Show(showCommand);
    // The program ends when its last window closes, About included.
    return RunMessageLoop();
}
