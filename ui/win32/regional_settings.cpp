#include "win32/regional_settings.h"

#include "win32/native_text.h"

#include <windows.h>

std::string RegionalDecimalSeparator() {
    wchar_t separator[LOCALE_NAME_MAX_LENGTH] = {};
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, LOCALE_NAME_MAX_LENGTH) <= 1) {
        return ".";
    }
    return ToUtf8(separator);
}
