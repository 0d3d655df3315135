#include "qt/system_scheme.h"

#include <QApplication>
#include <QPalette>

#include <cstdint>

ColourScheme ReadSystemScheme() {
    auto rgb = [](const QColor& colour) {
        return Rgb{static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
                   static_cast<std::uint8_t>(colour.blue())};
    };
    // The inside of entry boxes and pictures is the palette's Base, which Fusion keeps white, not its grey
    // Window; the windows' own face is its Window, as every other window's on the desktop, and the buttons'
    // its Button. Qt tells no high-contrast theme apart on Linux: a
    // high-contrast desktop's palette is followed like any other, and every fixed colour is kept, its text
    // made readable on it.
    const QPalette palette = QApplication::palette();
    ColourScheme scheme;
    scheme.window = rgb(palette.color(QPalette::Base));
    scheme.windowText = rgb(palette.color(QPalette::WindowText));
    scheme.buttonFace = rgb(palette.color(QPalette::Button));
    scheme.windowFace = rgb(palette.color(QPalette::Window));
    scheme.buttonText = rgb(palette.color(QPalette::ButtonText));
    scheme.hotLight = rgb(palette.color(QPalette::Link));
    scheme.highContrast = false;
    return scheme;
}
