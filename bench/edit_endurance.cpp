// Ten thousand edits in a row through the real main window, timed in blocks of a thousand: the cost
// per edit must stay flat. Prints each block's cost and the last block against the first.
#include "qt/address_opener.h"
#include "qt/form1_window.h"
#include "qt/program_start.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    StartProgram(app);
    Form1Window form(",", SystemAddressOpener());
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        return 1;
    }
    auto* years = form.findChild<QLineEdit*>(QStringLiteral("Text4"));
    std::vector<double> perEdit;
    for (int block = 0; block < 10; ++block) {
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < 500; ++i) {
            QTest::keyClick(years, Qt::Key_1);
            QTest::keyClick(years, Qt::Key_Backspace);
        }
        QCoreApplication::processEvents();
        perEdit.push_back(static_cast<double>(clock.nsecsElapsed()) / 1000.0 / 1000.0);
        std::printf("edits %5d-%5d: %6.2f us per edit\n", block * 1000 + 1, block * 1000 + 1000, perEdit.back());
    }
    const double first = std::min(perEdit[0], perEdit[1]);
    const double last = std::min(perEdit[8], perEdit[9]);
    std::printf("last thousand against first: %.3f\n", last / first);
    return 0;
}
