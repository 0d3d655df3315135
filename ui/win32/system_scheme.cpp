#include "win32/system_scheme.h"

#include "win32/toolkit_types.h"

#include <windows.h>

namespace {

bool SystemHighContrast() {
    HIGHCONTRASTW settings{};
    settings.cbSize = sizeof settings;
    // A system that cannot say has no high-contrast theme on.
    return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof settings, &settings, 0) &&
           (settings.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

Rgb SystemRgb(int index) { return ToRgb(GetSysColor(index)); }

}  // namespace

ColourScheme ReadSystemScheme() {
    return {.window = SystemRgb(COLOR_WINDOW),
            .windowText = SystemRgb(COLOR_WINDOWTEXT),
            .buttonFace = SystemRgb(COLOR_BTNFACE),
            // A dialog's face is the button face.
            .windowFace = SystemRgb(COLOR_BTNFACE),
            .buttonText = SystemRgb(COLOR_BTNTEXT),
            .hotLight = SystemRgb(COLOR_HOTLIGHT),
            .highContrast = SystemHighContrast()};
}
