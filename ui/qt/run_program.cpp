#include "qt/run_program.h"

#include "forms/program_texts.h"
#include "qt/address_opener.h"
#include "qt/described_window.h"
#include "qt/form1_window.h"
#include "qt/native_text.h"
#include "qt/program_resources.h"

#include <QApplication>
#include <QMessageBox>

int RunProgram(int& argc, char** argv) {
    QApplication app(argc, argv);
    StartProgram(app);
    Form1Window form(RegionalDecimalSeparator(), SystemAddressOpener());
    form.show();
    // There is no program without it.
    if (!DescribedWindow::MadeOnScreen(form)) {
        const QString text = ToQString(kUnbuiltWindowText);
        qCritical("%s", qUtf8Printable(text));
        QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), text, QMessageBox::Ok);
        // Over no window: the one that failed is not there. One the window system refuses as well would
        // wait, unseen, for ever.
        if (DescribedWindow::MadeOnScreen(box)) {
            box.exec();
        }
        return kUnbuiltWindowStatus;
    }
    // The program ends when its last window closes, About included.
    return QApplication::exec();
}
