#pragma once

#include <QPushButton>

// A push button that Enter presses when it has the focus, as Space does. Qt's own presses on Enter
// only a default button, and no button of these windows is one: Enter would then press nothing, or in
// a dialog whichever button Qt made the default.
class PushButton : public QPushButton {
    Q_OBJECT

public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
