#include "qt/program_resources.h"

#include "forms/about_description.h"
#include "forms/picture_rendering.h"
#include "forms/program_identity.h"
#include "forms/program_texts.h"
#include "qt/native_text.h"

#include <QApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyleFactory>
#include <QTimer>
#include <QTranslator>
#include <QtGlobal>

#include <string>
#include <utility>

namespace {

// Qt's own texts (a box's context menu: "Annuler", "Copier", ...) from the system's translation of Qt,
// in the windows' language. Without it those texts stay in English and the program runs all the same,
// so a missing file is only reported.
void LoadToolkitTexts(QApplication& app) {
    const QString file = QStringLiteral("qtbase_") + ToQString(kWindowsLanguage);
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto* translator = new QTranslator(&app);
    if (!translator->load(file, folder) || !QApplication::installTranslator(translator)) {
        qWarning("Orvelin: could not load %s.qm from %s; Qt's own texts stay in English", qPrintable(file),
                 qPrintable(folder));
        delete translator;
    }
}

QImage ReadPicture(std::string_view file) {
    // With the format fixed, from the name's suffix, Qt uses its own reader instead of loading every
    // image plugin to ask it.
    const QString name = ToQString(file);
    QImageReader reader(QStringLiteral(":/") + name, QFileInfo(name).suffix().toLower().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

}  // namespace

void StartProgram(QApplication& app) {
    // Fusion draws group boxes, labels and buttons with the palette's colours whatever the desktop's
    // style. The palette stays the desktop's, dark or high-contrast as the user chose it, and follows it
    // when it changes.
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // A window made before it shows, to learn whether the window system gives it one, is made alone:
    // Qt would otherwise turn every other child of its owner into a window of its own.
    QApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    QApplication::setApplicationName(ToQString(kProgramName));
    QApplication::setApplicationVersion(ToQString(kProgramVersion));
    QApplication::setDesktopFileName(ToQString(kApplicationId));
    LoadToolkitTexts(app);
    // Decoded once the event loop runs, after the first window is on its way to the screen: title bars
    // take the icon a moment later, and the window does not wait for it.
    QTimer::singleShot(0, &app, [] { QApplication::setWindowIcon(LoadApplicationIcon()); });
}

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

QString RegionalDecimalSeparator() { return QLocale::system().decimalPoint(); }

QString ProgramFolder() { return QCoreApplication::applicationDirPath(); }
