#include "qt/push_button.h"

#include <QKeyEvent>

void PushButton::keyPressEvent(QKeyEvent* event) {
    pressedByPointer_ = false;
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        (event->modifiers() | Qt::KeypadModifier) == Qt::KeypadModifier) {
        click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void PushButton::mousePressEvent(QMouseEvent* event) {
    pressedByPointer_ = true;
    QPushButton::mousePressEvent(event);
}
