#include "qt/push_button.h"

#include "qt/toolkit_types.h"

#include <QKeyEvent>

void PushButton::keyPressEvent(QKeyEvent* event) {
    pressedByPointer_ = false;
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter || event->key() == Qt::Key_Space) {
        if (ToKeyAction(*event) != KeyAction::Press) {
            // Qt's button would take Space with any modifier; the window has its chance at the key.
            QWidget::keyPressEvent(event);
        } else if (enter) {
            click();
            event->accept();
        } else {
            QPushButton::keyPressEvent(event);
        }
        return;
    }
    QPushButton::keyPressEvent(event);
}

void PushButton::mousePressEvent(QMouseEvent* event) {
    pressedByPointer_ = true;
    QPushButton::mousePressEvent(event);
}
