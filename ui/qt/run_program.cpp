#include "qt/run_program.h"

#include "qt/address_opener.h"
#include "qt/form1_window.h"
#include "qt/program_resources.h"

#include <QApplication>

int RunProgram(int& argc, char** argv) {
    QApplication app(argc, argv);
    StartProgram(app);
    Form1Window form(RegionalDecimalSeparator(), SystemAddressOpener());
    form.show();
    // The program ends when its last window closes, About included.
    return QApplication::exec();
}
