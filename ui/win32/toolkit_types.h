#pragma once

#include "behaviour/key_action.h"
#include "forms/pixel_rect.h"
#include "forms/rgb.h"

#include <windows.h>

// The description's colours, rectangles and keys in the system's own types, and back: written once, so that no
// place reads a channel or an edge for another. A RECT holds its right and bottom edges, a PixelRect its
// width and height.
inline COLORREF ToColorRef(Rgb colour) { return RGB(colour.red, colour.green, colour.blue); }

inline Rgb ToRgb(COLORREF colour) { return {GetRValue(colour), GetGValue(colour), GetBValue(colour)}; }

inline RECT ToRect(const PixelRect& rect) {
    return {rect.left, rect.top, rect.left + rect.width, rect.top + rect.height};
}

inline PixelRect ToPixelRect(const RECT& rect) {
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

// What the key `virtualKey` does, with the modifiers held as the message being handled was sent
// (ActionOf). The main Enter and the keypad's are one key code.
inline KeyAction ToKeyAction(WPARAM virtualKey) {
    const auto down = [](int key) { return GetKeyState(key) < 0; };
    const ActionKey action = virtualKey == VK_RETURN   ? ActionKey::Enter
                             : virtualKey == VK_SPACE  ? ActionKey::Space
                             : virtualKey == VK_ESCAPE ? ActionKey::Escape
                                                       : ActionKey::Other;
    return ActionOf(action, {.shift = down(VK_SHIFT),
                             .control = down(VK_CONTROL),
                             .alt = down(VK_MENU),
                             .logo = down(VK_LWIN) || down(VK_RWIN)});
}
