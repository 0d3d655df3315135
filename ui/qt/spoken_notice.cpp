#include "qt/spoken_notice.h"

#include <QString>

SpokenNotice::SpokenNotice(QWidget& window) : QWidget(&window) {
    setObjectName(QStringLiteral("SpokenNotice"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Nothing to see: the notice is for screen readers alone.
    setFixedSize(0, 0);
}

void SpokenNotice::Say(const QString& text) {
    // A screen reader hears a notification as it shows: hidden first, so that the same text said twice
    // is said again.
    hide();
    setAccessibleName(text);
    show();
}
