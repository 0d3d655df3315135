#include "qt/run_program.h"

#include "forms/program_texts.h"
#include "qt/address_opener.h"
#include "qt/described_window.h"
#include "qt/form1_window.h"
#include "qt/program_start.h"
#include "qt/regional_settings.h"
#include "qt/unbuilt_window.h"

#include <QApplication>

int RunProgram(int& argc, char** argv) {
    QApplication app(argc, argv);
    StartProgram(app);
    Form1Window form(RegionalDecimalSeparator(), SystemAddressOpener());
    form.show();
    // There is no program without it.
    if (!DescribedWindow::MadeOnScreen(form)) {
        ReportUnbuiltWindow();
        return kUnbuiltWindowStatus;
    }
    // The program ends when its last window closes, About included.
    return QApplication::exec();
}
