#pragma once

#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QtGlobal>

#include <string_view>

// The pictures built into the executable: the About picture, the program's icon and the icon pointer.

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
