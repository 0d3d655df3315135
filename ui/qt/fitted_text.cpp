#include "qt/fitted_text.h"

#include "forms/text_fit.h"

#include <QFontMetrics>
#include <QLabel>

void SetFittedText(QLabel& label, const QString& text, const QFont& font) {
    const QSize room = label.contentsRect().size();
    QFont fitted = font;
    fitted.setPixelSize(FittedPixelSize(font.pixelSize(), [&](int pixelSize) {
        QFont trial = font;
        trial.setPixelSize(pixelSize);
        // Measured on the label itself, so that the screen's scaling and hinting are those it is drawn with.
        const QFontMetrics metrics(trial, &label);
        return metrics.horizontalAdvance(text) <= room.width() && metrics.height() <= room.height();
    }));
    label.setFont(fitted);
    label.setText(text);
}
