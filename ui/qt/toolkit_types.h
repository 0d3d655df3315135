#pragma once

#include "behaviour/key_action.h"
#include "forms/pixel_rect.h"
#include "forms/rgb.h"

#include <QColor>
#include <QKeyEvent>
#include <QRect>

#include <cstdint>

// The description's colours, rectangles and keys in Qt's own types, and back: written once, so that no place
// reads a channel or an edge for another.
inline QColor ToQColor(Rgb colour) { return {colour.red, colour.green, colour.blue}; }

inline Rgb ToRgb(const QColor& colour) {
    return {static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
            static_cast<std::uint8_t>(colour.blue())};
}

inline QRect ToQRect(const PixelRect& rect) { return {rect.left, rect.top, rect.width, rect.height}; }

inline PixelRect ToPixelRect(const QRect& rect) { return {rect.x(), rect.y(), rect.width(), rect.height()}; }

// What the key of `event` does, with the modifiers held as it was pressed (ActionOf). The keypad's flag
// and the layout's group switch are no modifiers a person holds down.
inline KeyAction ToKeyAction(const QKeyEvent& event) {
    const int key = event.key();
    const ActionKey action = key == Qt::Key_Return || key == Qt::Key_Enter ? ActionKey::Enter
                             : key == Qt::Key_Space                        ? ActionKey::Space
                             : key == Qt::Key_Escape                       ? ActionKey::Escape
                                                                           : ActionKey::Other;
    const Qt::KeyboardModifiers held = event.modifiers();
    return ActionOf(action, {.shift = held.testFlag(Qt::ShiftModifier),
                             .control = held.testFlag(Qt::ControlModifier),
                             .alt = held.testFlag(Qt::AltModifier),
                             .logo = held.testFlag(Qt::MetaModifier)});
}
