/*
 * Reads the system's locale at each call, whatever QLocale::setDefault has set.
 */
#include "qt/regional_settings.h"

#include "qt/native_text.h"

#include <QLocale>

std::string RegionalDecimalSeparator() { return ToUtf8(QLocale::system().decimalPoint()); }
