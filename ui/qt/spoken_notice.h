#pragma once

#include <QWidget>

class QString;

// What the program tells screen readers without moving the focus, on Linux: an accessible object of the
// notification role, which shows with the text as its name. Orca, like other AT-SPI screen readers,
// speaks only what happens to the focused object, and drops a text change of a label, and Qt's bridge
// sends a change of the focused object's name or description without the text, which Orca drops too;
// a notification that shows is spoken whatever has the focus. It draws nothing and takes no focus.
class SpokenNotice : public QWidget {
    Q_OBJECT

public:
    explicit SpokenNotice(QWidget& window);

    // Shown again with this text, which screen readers then say.
    void Say(const QString& text);
};
