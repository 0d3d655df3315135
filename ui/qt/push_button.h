#pragma once

#include <QPushButton>

// A push button that Enter presses when it has the focus, as Space does. Qt's own presses on Enter
// only a default button, which Qt makes only in a QDialog, and no window here is one: Enter would press
// nothing.
class PushButton : public QPushButton {
    Q_OBJECT

public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
