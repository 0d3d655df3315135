/*
 * Reallocates the window's in-memory image, in its screen's pixel format, only when the size
 * changes.
 */
#include "refusing_backing_store.h"

#include <qpa/qplatformscreen.h>
#include <QScreen>
#include <QWindow>

void RefusingBackingStore::resize(const QSize& size, const QRegion& /*staticContents*/) {
    if (image_.size() != size) {
        image_ = QImage(size, window()->screen()->handle()->format());
    }
}
