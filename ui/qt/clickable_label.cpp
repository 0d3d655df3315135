#include "qt/clickable_label.h"

#include "qt/toolkit_types.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
    QLabel::mouseReleaseEvent(event);
}

void ClickableLabel::keyPressEvent(QKeyEvent* event) {
    // Once per press: a key held down would otherwise ask for one message after another.
    if (ToKeyAction(*event) == KeyAction::Press) {
        if (!event->isAutoRepeat()) {
            emit clicked();
        }
        event->accept();
        return;
    }
    QLabel::keyPressEvent(event);
}

void ClickableLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus()) {
        return;
    }
    // Dotted, in the text's own colour, one pixel outside the text, as Windows draws a focus rectangle;
    // the label's edge holds it where the text fills the label.
    const QRect text = fontMetrics().boundingRect(contentsRect(), static_cast<int>(alignment()), this->text());
    const QRect around = text.adjusted(-1, -1, 1, 1).intersected(rect());
    QPainter painter(this);
    painter.setPen(QPen(palette().color(foregroundRole()), 0, Qt::DotLine));
    painter.drawRect(around.adjusted(0, 0, -1, -1));
}
