#pragma once

#include <QGroupBox>

// A frame with its caption on its top edge, filled with its palette's Window colour and captioned in
// its WindowText colour, drawn the same under every style (styles tint or ignore a group box's fill).
class CaptionFrame : public QGroupBox {
    Q_OBJECT

public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent* event) override;
};
