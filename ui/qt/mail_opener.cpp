#include "mail_opener.h"

#include <QCoreApplication>
#include <QWidget>

#ifdef Q_OS_WIN
#include "shell_open.h"
#else
#include <QProcess>
#endif

void OpenMailAddress(const QString& address, QWidget* owner) {
    const QString target = QStringLiteral("mailto:") + address;
    const QString folder = QCoreApplication::applicationDirPath();
#ifdef Q_OS_WIN
    ShellOpen(owner ? reinterpret_cast<void*>(owner->winId()) : nullptr, target.toStdWString(), folder.toStdWString());
#else
    Q_UNUSED(owner);
    // The address goes as one argument, with no shell in between.
    QProcess::startDetached(QStringLiteral("xdg-open"), {target}, folder);
#endif
}
