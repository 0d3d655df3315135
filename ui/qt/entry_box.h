#pragma once

#include <QColor>
#include <QLineEdit>

// An entry box whose edge is drawn in a colour of the program's over the style's own, which Fusion takes
// from the window's colour, darkened, and which may not stand out of the box's inside or of the window
// around it. Everything else, the focus's ring inside the edge among it, is the style's.
class EntryBox : public QLineEdit {
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

    void SetEdge(const QColor& edge);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor edge_;
};
