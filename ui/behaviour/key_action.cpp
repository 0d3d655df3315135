#include "behaviour/key_action.h"

KeyAction ActionOf(ActionKey key, HeldModifiers held) {
    if (held.shift || held.control || held.alt || held.logo) {
        return KeyAction::None;
    }
    switch (key) {
    case ActionKey::Enter:
    case ActionKey::Space:
        return KeyAction::Press;
    case ActionKey::Escape:
        return KeyAction::Cancel;
    case ActionKey::Other:
        break;
    }
    return KeyAction::None;
}
