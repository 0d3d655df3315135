#include "qt/caption_frame.h"

#include "forms/frame_caption.h"
#include "forms/units.h"

#include <QPainter>

void CaptionFrame::SetLayoutDpi(int dpi) {
    dpi_ = dpi;
    update();
}

void CaptionFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));

    const QFontMetrics metrics(font());
    const int lineY = metrics.height() / 2;
    const QRect box = rect().adjusted(0, lineY, -1, -1);
    // An etched border: a shadow line with a light line inside it.
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(box.adjusted(1, 1, 0, 0));

    // In the layout's own pixels, which Qt scales with the screen like the controls' rectangles.
    const int indent = TwipsToPixels(kFrameCaptionIndent, dpi_);
    const int padding = TwipsToPixels(kFrameCaptionPadding, dpi_);
    const QRect caption(indent, 0, metrics.horizontalAdvance(title()) + 2 * padding, metrics.height());
    painter.fillRect(caption, palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(caption.adjusted(padding, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop, title());
}
