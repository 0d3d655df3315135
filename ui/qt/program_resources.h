#pragma once

#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QString>

class QApplication;

// What the windows take from the program and the system: the style that honours the windows' colours,
// the program's name and icon, the icon pointer, the pictures built into the executable, the user's
// decimal separator and the program's own folder.

// Once, before the first window.
void StartProgram(QApplication& app);

// A picture of the program's resources in a known format.
QPixmap LoadPicture(const QString& path, const char* format);

// The money bag, every window's icon.
QIcon LoadApplicationIcon();

// The money bag as a mouse pointer, pointing from the tip of the bag's tied top.
QCursor MakeIconPointer();

// The decimal separator of the user's regional settings.
QString RegionalDecimalSeparator();

// The folder that holds the program's executable.
QString ProgramFolder();
