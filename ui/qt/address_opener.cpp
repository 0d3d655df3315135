#include "qt/address_opener.h"

#include <QProcess>

AddressOpener SystemAddressOpener() {
    return [](const QString& uri, const QString& workingFolder) {
        // The address goes as one argument, with no shell in between.
        QProcess::startDetached(QStringLiteral("xdg-open"), {uri}, workingFolder);
    };
}
