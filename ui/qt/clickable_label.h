#pragma once

#include <QLabel>

// A label that reports a click: the left button pressed on it and released over it. Qt hands the
// release to the control that had the press, so a press elsewhere never ends here; a release dragged
// off the label is no click. When it takes the focus, Enter or Space click it as they press a button,
// and a dotted rectangle around its text shows the focus.
class ClickableLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
