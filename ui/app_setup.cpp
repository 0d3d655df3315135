#include "app_setup.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QLocale>
#include <QStyle>
#include <QStyleFactory>

#include <cmath>

void SetUpApplication(QApplication& app) {
    // Fusion draws group boxes, labels and buttons with the palette's colours on every platform; a native
    // Windows style would ignore a frame's background.
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    app.setPalette(app.style()->standardPalette());
#ifdef Q_OS_WIN
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"));
#else
    // fontconfig maps Arial to Liberation Sans already; the older Windows face needs the same mapping.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
#endif
    QApplication::setApplicationName(QStringLiteral("Orvelin"));
    QApplication::setApplicationVersion(QStringLiteral("1.00"));
    QApplication::setDesktopFileName(QStringLiteral("org.orvelin.Orvelin"));
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        icon.addFile(QStringLiteral(":/icons/orvelin-%1.png").arg(size), QSize(size, size));
    }
    QApplication::setWindowIcon(icon);
}

QString RegionalDecimalSeparator() { return QLocale::system().decimalPoint(); }

int PointsToPixels(double points) { return static_cast<int>(std::lround(points * 96.0 / 72.0)); }
