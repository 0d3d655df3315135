#include "app_setup.h"

#include "program_identity.h"
#include "qt_text.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QImageReader>
#include <QLocale>
#include <QPixmap>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>

void SetUpApplication(QApplication& app) {
    // Fusion draws group boxes, labels and buttons with the palette's colours whatever the desktop's style.
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    app.setPalette(app.style()->standardPalette());
    // The windows are laid out with the Windows faces; Liberation Sans has their metrics. fontconfig maps
    // Arial to it already, the older face needs the same mapping.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QApplication::setApplicationName(ToQString(kProgramName));
    QApplication::setApplicationVersion(ToQString(kProgramVersion));
    QApplication::setDesktopFileName(ToQString(kApplicationId));
    // Decoded once the event loop runs, after the first window is on its way to the screen: title bars
    // take the icon a moment later, and the window does not wait for it.
    QTimer::singleShot(0, &app, [] { QApplication::setWindowIcon(ApplicationIcon()); });
}

QPixmap LoadPicture(const QString& path, const char* format) {
    // With the format fixed, Qt uses its own reader instead of loading every image plugin to ask it.
    QImageReader reader(path, format);
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

QIcon ApplicationIcon() {
    // Title bars and task bars take the small sizes; the larger ones come from the installed icon theme.
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64}) {
        icon.addPixmap(LoadPicture(QStringLiteral(":/icons/orvelin-%1.png").arg(size), "PNG"));
    }
    return icon;
}

QString RegionalDecimalSeparator() { return QLocale::system().decimalPoint(); }
