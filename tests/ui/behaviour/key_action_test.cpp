// Which keys act on the windows' controls, as a person expects them to: Enter (either one) and Space
// press, Escape cancels, each alone; held with Shift, Ctrl, Alt or the logo key, none of them does
// anything, nor does any other key.
#include "behaviour/key_action.h"

#include <gtest/gtest.h>

namespace {

struct KeyRow {
    const char* name;
    ActionKey key;
    HeldModifiers held;
    KeyAction expected;
};

constexpr HeldModifiers kAlone{};
constexpr HeldModifiers kShift{.shift = true};
constexpr HeldModifiers kCtrl{.control = true};
constexpr HeldModifiers kAlt{.alt = true};
constexpr HeldModifiers kLogo{.logo = true};
constexpr HeldModifiers kAltGr{.control = true, .alt = true};  // as Windows reports it
constexpr HeldModifiers kAll{.shift = true, .control = true, .alt = true, .logo = true};

TEST(KeyActionTest, AKeyActsAloneOnly) {
    const KeyRow rows[] = {
        {"Enter", ActionKey::Enter, kAlone, KeyAction::Press},
        {"Shift+Enter", ActionKey::Enter, kShift, KeyAction::None},
        {"Ctrl+Enter", ActionKey::Enter, kCtrl, KeyAction::None},
        {"Alt+Enter", ActionKey::Enter, kAlt, KeyAction::None},
        {"Logo+Enter", ActionKey::Enter, kLogo, KeyAction::None},
        {"AltGr+Enter", ActionKey::Enter, kAltGr, KeyAction::None},
        {"Space", ActionKey::Space, kAlone, KeyAction::Press},
        {"Shift+Space", ActionKey::Space, kShift, KeyAction::None},
        {"Ctrl+Space", ActionKey::Space, kCtrl, KeyAction::None},
        {"Alt+Space", ActionKey::Space, kAlt, KeyAction::None},
        {"Logo+Space", ActionKey::Space, kLogo, KeyAction::None},
        {"Escape", ActionKey::Escape, kAlone, KeyAction::Cancel},
        {"Shift+Escape", ActionKey::Escape, kShift, KeyAction::None},
        {"Ctrl+Escape", ActionKey::Escape, kCtrl, KeyAction::None},
        {"Alt+Escape", ActionKey::Escape, kAlt, KeyAction::None},
        {"Ctrl+Shift+Alt+Logo+Escape", ActionKey::Escape, kAll, KeyAction::None},
        {"another key", ActionKey::Other, kAlone, KeyAction::None},
        {"another key with Ctrl", ActionKey::Other, kCtrl, KeyAction::None},
    };
    for (const KeyRow& row : rows) {
        EXPECT_EQ(ActionOf(row.key, row.held), row.expected) << row.name;
    }
}

}  // namespace
