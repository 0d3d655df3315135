#pragma once

#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QString>

#include <string_view>

class QApplication;

// What the windows take from the program and the system: the style that honours the windows' colours,
// the program's name and icon, the icon pointer, the pictures built into the executable, the user's
// decimal separator and the program's own folder.

// Once, before the first window.
void StartProgram(QApplication& app);

// A picture of the resources, named by its path among them ("icons/orvelin-32.png"), decoded at its own
// size; a null pixmap when it cannot be had.
QPixmap LoadPicture(std::string_view file);
// A picture as the windows' description names it ("banknote.jpg"), for a window at `devicePixelRatio`:
// its rendering for that scaling (RenderingFor), smoothly scaled to the size it is drawn at, and marked
// with the ratio, so that Qt draws it pixel for pixel at its size at 96 dpi.
QPixmap LoadPicture(std::string_view file, qreal devicePixelRatio);

// The money bag, every window's icon.
QIcon LoadApplicationIcon();

// The money bag as a mouse pointer, pointing from the tip of the bag's tied top.
QCursor MakeIconPointer();

// The decimal separator of the user's regional settings.
QString RegionalDecimalSeparator();

// The folder that holds the program's executable.
QString ProgramFolder();
