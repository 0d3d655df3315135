#include "qt/regional_settings.h"

#include <QLocale>

QString RegionalDecimalSeparator() { return QLocale::system().decimalPoint(); }
