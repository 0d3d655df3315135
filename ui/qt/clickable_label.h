#pragma once

#include <QLabel>

// A label that reports a click: the left button pressed on it and released over it. A press that began
// elsewhere, or a release dragged off it, is no click.
class ClickableLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};
