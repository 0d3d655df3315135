#pragma once

#include <qpa/qplatformbackingstore.h>
#include <QImage>

// Where a window of the refusing platform is drawn: an image in memory, which nothing shows.
class RefusingBackingStore : public QPlatformBackingStore {
public:
    explicit RefusingBackingStore(QWindow* window) : QPlatformBackingStore(window) {}

    QPaintDevice* paintDevice() override { return &image_; }
    void resize(const QSize& size, const QRegion& /*staticContents*/) override;
    QImage toImage() const override { return image_; }

private:
    QImage image_;
};
