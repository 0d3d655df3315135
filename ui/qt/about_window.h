#pragma once

#include "built_window.h"

#include <QWidget>

// The About window: name, version, picture, author credit and a clickable e-mail address. It is a
// top-level window of its own, destroyed when it closes.
class AboutWindow : public QWidget {
    Q_OBJECT

public:
    AboutWindow();

private:
    void Label5_Click();

    BuiltWindow controls_;
};
