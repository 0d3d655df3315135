#pragma once

#include <qpa/qplatformscreen.h>

// The one screen: 1280 × 1024 pixels at 96 dpi, all of it the work area, as Qt's offscreen platform
// has one of a fixed size.
class RefusingScreen : public QPlatformScreen {
public:
    QRect geometry() const override { return QRect(0, 0, 1280, 1024); }
    int depth() const override { return 32; }
    QImage::Format format() const override { return QImage::Format_RGB32; }
    QDpi logicalDpi() const override { return QDpi(96, 96); }
    QSizeF physicalSize() const override { return QSizeF(geometry().size()) * 25.4 / 96; }
    QString name() const override { return QStringLiteral("refusing"); }
};
