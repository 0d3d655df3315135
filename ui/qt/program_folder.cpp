/*
 * Asks Qt for the executable's folder, which needs the application object made first.
 */
#include "qt/program_folder.h"

#include <QCoreApplication>

QString ProgramFolder() { return QCoreApplication::applicationDirPath(); }
