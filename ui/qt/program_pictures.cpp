#include "qt/program_pictures.h"

#include "forms/about_description.h"
#include "forms/picture_rendering.h"
#include "qt/native_text.h"

#include <QFileInfo>
#include <QImageReader>

#include <string>
#include <utility>

namespace {

QImage ReadPicture(std::string_view file) {
    // With the format fixed, from the name's suffix, Qt uses its own reader instead of loading every
    // image plugin to ask it.
    const QString name = ToQString(file);
    QImageReader reader(QStringLiteral(":/") + name, QFileInfo(name).suffix().toLower().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

}  // namespace

QPixmap LoadPicture(std::string_view file) { return QPixmap::fromImage(ReadPicture(file)); }

QPixmap LoadPicture(std::string_view file, qreal devicePixelRatio) {
    const PictureRendering rendering = RenderingFor(file, devicePixelRatio);
    QImage picture = ReadPicture(rendering.file);
    if (picture.isNull()) {
        return {};
    }
    const QSize drawn(DrawnPixels(picture.width(), rendering.percent, devicePixelRatio),
                      DrawnPixels(picture.height(), rendering.percent, devicePixelRatio));
    if (picture.size() != drawn) {
        picture = picture.scaled(drawn, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    picture.setDevicePixelRatio(devicePixelRatio);
    return QPixmap::fromImage(std::move(picture));
}

QIcon LoadApplicationIcon() {
    // Title bars and task bars take the small sizes; the larger ones come from the installed icon theme.
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64}) {
        icon.addPixmap(LoadPicture("icons/orvelin-" + std::to_string(size) + ".png"));
    }
    return icon;
}

QCursor MakeIconPointer() {
    return QCursor(LoadPicture("icons/orvelin-32.png"), kIconPointerHotspotX, kIconPointerHotspotY);
}
