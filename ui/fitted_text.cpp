#include "fitted_text.h"

#include <QFontMetrics>
#include <QLabel>

namespace {

bool Fits(const QFont& font, const QString& text, const QLabel& label, const QSize& room) {
    // Measured on the label itself, so that the screen's scaling and hinting are those it is drawn with.
    const QFontMetrics metrics(font, &label);
    return metrics.horizontalAdvance(text) <= room.width() && metrics.height() <= room.height();
}

}  // namespace

void SetFittedText(QLabel& label, const QString& text, const QFont& font) {
    QFont fitted = font;
    const QSize room = label.contentsRect().size();
    while (fitted.pixelSize() > 6 && !Fits(fitted, text, label, room)) {
        fitted.setPixelSize(fitted.pixelSize() - 1);
    }
    label.setFont(fitted);
    label.setText(text);
}
