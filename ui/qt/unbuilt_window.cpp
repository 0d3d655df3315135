#include "qt/unbuilt_window.h"

#include "forms/program_texts.h"
#include "qt/described_window.h"
#include "qt/native_text.h"

#include <QApplication>
#include <QMessageBox>

void ReportUnbuiltWindow() {
    const QString text = ToQString(kUnbuiltWindowText);
    qCritical("%s", qUtf8Printable(text));
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), text, QMessageBox::Ok);
    // Over no window: the one that failed is not there. One the window system refuses as well would
    // wait, unseen, for ever.
    if (DescribedWindow::MadeOnScreen(box)) {
        box.exec();
    }
}
