#pragma once

#include <QPushButton>

// A push button that Enter presses when it has the focus, as Space does, each alone. Qt's own presses on
// Enter only a default button, which Qt makes only in a QDialog, and no window here is one: Enter would
// press nothing.
class PushButton : public QPushButton {
    Q_OBJECT

public:
    using QPushButton::QPushButton;

    // Whether it was last pressed with the pointer (a mouse, a pen, a finger) rather than a key; not
    // before its first press. A window it opens shows the focus of its control at once after a key.
    bool PressedByPointer() const { return pressedByPointer_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool pressedByPointer_ = false;
};
