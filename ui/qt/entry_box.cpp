#include "qt/entry_box.h"

#include <QPainter>

void EntryBox::SetEdge(const QColor& edge) {
    edge_ = edge;
    update();
}

void EntryBox::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    if (!edge_.isValid()) {
        return;
    }
    // On the style's outline, its outermost pixels.
    QPainter painter(this);
    painter.setPen(edge_);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
