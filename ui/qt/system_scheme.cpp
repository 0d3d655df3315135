#include "qt/system_scheme.h"

#include "qt/toolkit_types.h"

#include <QApplication>
#include <QPalette>

ColourScheme ReadSystemScheme() {
    // The inside of entry boxes and pictures is the palette's Base, which Fusion keeps white, not its grey
    // Window; the windows' own face is its Window, as every other window's on the desktop, and the buttons'
    // its Button. Qt tells no high-contrast theme apart on Linux: a
    // high-contrast desktop's palette is followed like any other, and every fixed colour is kept, its text
    // made readable on it.
    const QPalette palette = QApplication::palette();
    ColourScheme scheme;
    scheme.window = ToRgb(palette.color(QPalette::Base));
    scheme.windowText = ToRgb(palette.color(QPalette::WindowText));
    scheme.buttonFace = ToRgb(palette.color(QPalette::Button));
    scheme.windowFace = ToRgb(palette.color(QPalette::Window));
    scheme.buttonText = ToRgb(palette.color(QPalette::ButtonText));
    scheme.hotLight = ToRgb(palette.color(QPalette::Link));
    scheme.highContrast = false;
    return scheme;
}
