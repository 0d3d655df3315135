/*
 * Paints a flat track, then the part done over it from the left.
 */
#include "qt/progress_bar.h"

#include <QPainter>

void ProgressBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    const qint64 span = qint64{maximum()} - minimum();
    if (span <= 0) {
        return;
    }
    // In 64 bits, so the product cannot overflow int: 50 of 0 to 200, 300 wide, fills 75 pixels.
    const auto done = static_cast<int>((qint64{value()} - minimum()) * width() / span);
    painter.fillRect(QRect(0, 0, done, height()), palette().color(QPalette::Highlight));
}
