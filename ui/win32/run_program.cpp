#include "run_program.h"

#include "address_opener.h"
#include "form1_window.h"
#include "message_loop.h"
#include "program_resources.h"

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
