/*
 * Defines the platform's log category and the form in which a window is named in it.
 */
#include "refusing_log.h"

#include <QMetaEnum>
#include <QWindow>

Q_LOGGING_CATEGORY(RefusingLog, "orvelin.refusing")

QString Described(const QWindow& window) {
    // valueToKey gives null for a value without a key, hence the "?" below.
    const char* type = QMetaEnum::fromType<Qt::WindowType>().valueToKey(static_cast<int>(window.type()));
    return QStringLiteral("%1 (%2) \"%3\"")
        .arg(window.objectName(), QString::fromLatin1(type ? type : "?"), window.title());
}
