#include "mail_opener.h"

#include <QCoreApplication>
#include <QProcess>

void OpenMailAddress(const QString& address) {
    const QString target = QStringLiteral("mailto:") + address;
    const QString folder = QCoreApplication::applicationDirPath();
    // The address goes as one argument, with no shell in between.
    QProcess::startDetached(QStringLiteral("xdg-open"), {target}, folder);
}
