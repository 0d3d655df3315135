#include "win32/run_program.h"

#include "forms/program_texts.h"
#include "win32/address_opener.h"
#include "win32/form1_window.h"
#include "win32/message_loop.h"
#include "win32/program_start.h"
#include "win32/regional_settings.h"

int RunProgram(int showCommand) {
    StartProgram();
    Form1Window form(RegionalDecimalSeparator(), SystemAddressOpener());
    if (!form.Handle()) {
        return kUnbuiltWindowStatus;
    }
    form.Show(showCommand);
    // The program ends when its last window closes, About included, or when a window it needs later
    // cannot be made.
    return RunMessageLoop();
}
