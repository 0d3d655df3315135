#pragma once

#include "forms/units.h"

#include <QGroupBox>

// A frame with its caption on its top edge, filled with its palette's Window colour and captioned in
// its WindowText colour, drawn the same under every style (styles tint or ignore a group box's fill).
class CaptionFrame : public QGroupBox {
    Q_OBJECT

public:
    using QGroupBox::QGroupBox;

    // The dpi its window is laid out at, in Qt's own pixels, which its caption's indent follows.
    void SetLayoutDpi(int dpi);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int dpi_ = kBaseDpi;
};
