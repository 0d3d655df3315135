#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

class QApplication;

// What the program sets up once, before its first window: the style that honours the windows' colours,
// the font substitutions, the application icon and its name and version.
void SetUpApplication(QApplication& app);

// A picture of the program's resources in a known format.
QPixmap LoadPicture(const QString& path, const char* format);

// The money bag, both windows' icon.
QIcon ApplicationIcon();

// The decimal separator of the user's regional settings.
QString RegionalDecimalSeparator();
