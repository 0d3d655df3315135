// The keyboard on the windows' buttons, through the program's own message loop: Enter and Space press
// the button that has the focus, the same whether the window has just opened or the tab key brought the
// focus there, since no button of these windows is ever a default button; Tab and Shift+Tab from "OK"
// reach the About window's address, which shows the focus and opens on Enter or Space; Enter and Escape
// in a box do nothing; the focus is where it was when a window is active again; and a window opened by a
// key shows the focus of its control at once. Held with Shift, Ctrl or Alt, Enter (the keypad's too) and
// Space press neither "Calculer" nor the address, through the system's input.
#include "behaviour/mail_request.h"
#include "forms/program_identity.h"
#include "forms/program_texts.h"
#include "forms/progress_description.h"
#include "win32/push_button.h"
#include "window_fixture.h"

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// How the focus came to the button.
enum class Reach {
    Opening,  // where the window puts it when it opens, or put there directly
    Tab,      // the tab key, from the control before it
};

struct KeyCase {
    std::string name;
    const char* window;  // "Form1", "About" or "Progress"
    const char* button;
    UINT key;
    Reach reach;
};

void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.name; }

std::vector<KeyCase> AllKeyCases() {
    struct Button {
        const char* name;
        const char* window;
        const char* button;
    };
    std::vector<KeyCase> cases;
    for (const Button& b : {Button{"Calculer", "Form1", "Command1"}, Button{"APropos", "Form1", "Command2"},
                            Button{"Ok", "About", "CommandOK"}, Button{"Annuler", "Progress", "Command1"}}) {
        for (const auto& [key, keyName] : {std::pair{VK_RETURN, "Enter"}, std::pair{VK_SPACE, "Space"}}) {
            for (const auto& [reach, reachName] :
                 {std::pair{Reach::Opening, "AtOpening"}, std::pair{Reach::Tab, "AfterTab"}}) {
                cases.push_back(
                    {std::string(b.name) + keyName + reachName, b.window, b.button, static_cast<UINT>(key), reach});
            }
        }
    }
    return cases;
}

bool DefaultButton(HWND button) { return (GetWindowLongPtrW(button, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON; }

// Tab, or Shift+Tab with the shift key held down meanwhile.
void PressTab(bool shift) {
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    const BYTE down = shift ? 0x80 : 0;
    keys[VK_SHIFT] = keys[VK_LSHIFT] = down;
    SetKeyboardState(keys);
    PressKey(VK_TAB);
    keys[VK_SHIFT] = keys[VK_LSHIFT] = 0;
    SetKeyboardState(keys);
}

struct AddressCase {
    std::string name;
    UINT key;
    bool shiftTab;
};

void PrintTo(const AddressCase& c, std::ostream* out) { *out << c.name; }

// A control's rectangle in its window's client area.
RECT InParent(HWND control) {
    RECT rect{};
    GetWindowRect(control, &rect);
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// How many pixels of the area differ between two pictures.
int Differing(const WindowPicture& one, const WindowPicture& other, const RECT& area) {
    int count = 0;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            count += one.At(x, y) != other.At(x, y);
        }
    }
    return count;
}

// The focused control of a window just opened shows its focus, drawn as after a Tab round back to it.
void ExpectFocusShown(HWND window, HWND control, int tabs) {
    ASSERT_EQ(GetFocus(), control);
    // The system's cue state, which wine does not keep (it answers 0) and Windows does.
    EXPECT_EQ(SendMessageW(control, WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS, 0);
    const RECT area = InParent(control);
    const WindowPicture atOnce(window);
    for (int i = 0; i < tabs; ++i) {
        PressKey(VK_TAB);
    }
    ASSERT_EQ(GetFocus(), control);
    const WindowPicture afterTab(window);
    EXPECT_EQ(Differing(atOnce, afterTab, area), 0);
}

}  // namespace

// With a clock on which the quiet time is over at once: the progress window shows at the first slice.
class Win32Keyboard : public Form1Fixture {
protected:
    Win32Keyboard() : Form1Fixture(",", LeapingClock()) {}
};

class Win32ButtonKeys : public Win32Keyboard, public testing::WithParamInterface<KeyCase> {
protected:
    // Brings the focus to the button as the row says, in a window that is active, and presses the key.
    void Press(const BuiltWindow& controls, HWND window) {
        const KeyCase& c = GetParam();
        HWND button = controls.Handle(c.button);
        SetForegroundWindow(window);
        Pump();
        const std::vector<const ControlDescription*> order = controls.Description().TabOrder();
        if (c.reach == Reach::Tab) {
            // From the control before it in the chain (itself when it is the only one).
            std::size_t at = 0;
            while (order[at]->name != c.button) {
                ++at;
            }
            SetFocus(controls.Handle(order[(at + order.size() - 1) % order.size()]->name));
            Pump();
            PressKey(VK_TAB);
        } else if (std::string(c.window) == "Form1") {
            // Its first focus is a box: the focus put on the button directly, as no key brings it there.
            SetFocus(button);
            Pump();
        }
        ASSERT_EQ(GetFocus(), button);
        EXPECT_FALSE(DefaultButton(button));
        PressKey(c.key);
    }
};

TEST_P(Win32ButtonKeys, PressTheFocusedButton) {
    const KeyCase& c = GetParam();
    const std::string window = c.window;
    if (window == "Form1") {
        EnterPlan(L"100", L"12", L"10", L"1");
        Press(form_->Controls(), form_->Handle());
        if (std::string(c.button) == "Command1") {
            EXPECT_EQ(Shown("Label7"), L"250,7758");
            EXPECT_EQ(form_->About(), nullptr);
        } else {
            EXPECT_EQ(Shown("Label7"), L"");
            ASSERT_NE(form_->About(), nullptr);
            EXPECT_TRUE(IsWindowVisible(form_->About()->Handle()));
        }
    } else if (window == "About") {
        AboutWindow* about = OpenAbout();
        ASSERT_TRUE(about);
        HWND aboutWindow = about->Handle();
        Press(about->Controls(), aboutWindow);
        EXPECT_FALSE(IsWindow(aboutWindow));
        EXPECT_EQ(form_->About(), nullptr);
    } else {
        EnterPlan(L"100", L"0", L"1", kEndlessYears);
        bool pressed = false;
        WhenProgressShows watch([&](HWND) {
            Press(form_->Progress()->Controls(), form_->Progress()->Handle());
            pressed = true;
            return true;
        });
        const ProgressWatchdog watchdog(5000);
        Click("Command1");
        EXPECT_TRUE(pressed);
        // Stopped by the key, not by the watchdog.
        EXPECT_FALSE(watchdog.Fired());
        EXPECT_EQ(form_->Progress(), nullptr);
        EXPECT_TRUE(IsWindowEnabled(form_->Handle()));
    }
}

INSTANTIATE_TEST_SUITE_P(Buttons, Win32ButtonKeys, testing::ValuesIn(AllKeyCases()),
                         [](const testing::TestParamInfo<KeyCase>& row) { return row.param.name; });

TEST_F(Win32Keyboard, AWindowOpenedByAKeyShowsItsFocusAtOnce) {
    HWND aPropos = Control("Command2");
    HWND calculer = Control("Command1");
    // A button knows how it was pressed: by a click, then by each key that presses it.
    SetForegroundWindow(form_->Handle());
    Click(aPropos);
    EXPECT_TRUE(PushButton::PressedByPointer(aPropos));
    ASSERT_TRUE(form_->About());
    Click(form_->About()->Controls().Handle("CommandOK"));
    Pump();
    for (const UINT key : {UINT{VK_SPACE}, UINT{VK_RETURN}}) {
        SetForegroundWindow(form_->Handle());
        SetFocus(aPropos);
        Pump();
        PressKey(key);
        EXPECT_FALSE(PushButton::PressedByPointer(aPropos)) << key;
        AboutWindow* about = form_->About();
        ASSERT_TRUE(about);
        ExpectFocusShown(about->Handle(), about->Controls().Handle("CommandOK"), 2);
        Click(about->Controls().Handle("CommandOK"));
        Pump();
    }
    // "Annuler", the one control of its window: a Tab comes back to it.
    EnterPlan(L"100", L"0", L"1", kEndlessYears);
    bool seen = false;
    WhenProgressShows watch([&](HWND progress) {
        ExpectFocusShown(progress, form_->Progress()->Controls().Handle("Command1"), 1);
        seen = true;
        PressKey(VK_ESCAPE);
        return true;
    });
    const ProgressWatchdog watchdog(5000);
    SetForegroundWindow(form_->Handle());
    SetFocus(calculer);
    Pump();
    PressKey(VK_SPACE);
    EXPECT_TRUE(seen);
    EXPECT_FALSE(PushButton::PressedByPointer(calculer));
    EXPECT_FALSE(watchdog.Fired());
}

TEST_F(Win32Keyboard, EnterAndEscapeInABoxDoNothing) {
    EnterPlan(L"100", L"12", L"10", L"1");
    Click("Command1");
    for (const char* box : {"Text1", "Text2", "Text3", "Text4"}) {
        SetFocus(Control(box));
        PressKey(VK_RETURN);
        PressKey(VK_ESCAPE);
        EXPECT_TRUE(IsWindowVisible(form_->Handle())) << box;
        EXPECT_EQ(Shown("Label7"), L"250,7758") << box;
        EXPECT_EQ(form_->About(), nullptr) << box;
        EXPECT_EQ(GetFocus(), Control(box));
    }
    for (const char* button : {"Command1", "Command2"}) {
        EXPECT_FALSE(DefaultButton(Control(button))) << button;
    }
}

TEST_F(Win32Keyboard, FocusComesBackWhenTheWindowIsActiveAgain) {
    AboutWindow* about = OpenAbout();
    ASSERT_TRUE(about);
    for (const char* name : {"Text3", "Command1", "Text1"}) {
        SetForegroundWindow(form_->Handle());
        Pump();
        SetFocus(Control(name));
        Pump();
        // The other window in front, then this one again.
        SetForegroundWindow(about->Handle());
        Pump();
        EXPECT_EQ(GetFocus(), about->Controls().Handle("CommandOK"));
        SetForegroundWindow(form_->Handle());
        Pump();
        EXPECT_EQ(GetFocus(), Control(name)) << name;
    }
}

class Win32AddressKeys : public Win32Keyboard, public testing::WithParamInterface<AddressCase> {};

TEST_P(Win32AddressKeys, TabReachesTheAddressAndTheKeyOpensIt) {
    const AddressCase& c = GetParam();
    AboutWindow* about = OpenAbout();
    ASSERT_TRUE(about);
    SetForegroundWindow(about->Handle());
    Pump();
    HWND address = about->Controls().Handle("Label5");
    HWND ok = about->Controls().Handle("CommandOK");
    ASSERT_EQ(GetFocus(), ok);
    PressTab(c.shiftTab);
    ASSERT_EQ(GetFocus(), address);
    PressKey(c.key);
    ASSERT_EQ(calls_.size(), 1u);
    EXPECT_EQ(calls_[0].owner, about->Handle());
    EXPECT_EQ(calls_[0].file, ToWide(MailRequest(kAuthorEmail)));
    // The window stays, the focus on the address; no button pressed.
    EXPECT_EQ(form_->About(), about);
    EXPECT_TRUE(IsWindowVisible(about->Handle()));
    EXPECT_EQ(GetFocus(), address);
    EXPECT_FALSE(DefaultButton(ok));
    // The key held down: its repeats ask for nothing more.
    PostMessageW(address, WM_KEYDOWN, c.key, 0x40000001);
    PostMessageW(address, WM_KEYDOWN, c.key, 0x40000001);
    PostMessageW(address, WM_KEYUP, c.key, kKeyUp);
    Pump();
    EXPECT_EQ(calls_.size(), 1u);
    PressTab(c.shiftTab);
    EXPECT_EQ(GetFocus(), ok);
    EXPECT_EQ(calls_.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Address, Win32AddressKeys,
                         testing::Values(AddressCase{"EnterAfterTab", VK_RETURN, false},
                                         AddressCase{"SpaceAfterTab", VK_SPACE, false},
                                         AddressCase{"EnterAfterShiftTab", VK_RETURN, true},
                                         AddressCase{"SpaceAfterShiftTab", VK_SPACE, true}),
                         [](const testing::TestParamInfo<AddressCase>& row) { return row.param.name; });

struct ModifiedCase {
    std::string name;
    const char* control;  // "Command1" in the main window, "Label5" in the About window
    UINT key;
    std::vector<WORD> held;
    bool keypad;
};

void PrintTo(const ModifiedCase& c, std::ostream* out) { *out << c.name; }

std::vector<ModifiedCase> AllModifiedCases() {
    struct Combination {
        const char* name;
        UINT key;
        std::vector<WORD> held;
        bool keypad;
    };
    // Not Alt+Space, which opens the window menu, as it does in every window.
    const std::vector<Combination> combinations = {
        {"CtrlEnter", VK_RETURN, {VK_CONTROL}, false},     {"ShiftEnter", VK_RETURN, {VK_SHIFT}, false},
        {"AltEnter", VK_RETURN, {VK_MENU}, false},         {"CtrlKeypadEnter", VK_RETURN, {VK_CONTROL}, true},
        {"ShiftKeypadEnter", VK_RETURN, {VK_SHIFT}, true}, {"ShiftSpace", VK_SPACE, {VK_SHIFT}, false},
        {"CtrlSpace", VK_SPACE, {VK_CONTROL}, false},      {"CtrlShiftSpace", VK_SPACE, {VK_CONTROL, VK_SHIFT}, false},
    };
    std::vector<ModifiedCase> cases;
    for (const auto& [controlName, control] : {std::pair{"Calculer", "Command1"}, std::pair{"Address", "Label5"}}) {
        for (const Combination& c : combinations) {
            cases.push_back({std::string(controlName) + c.name, control, c.key, c.held, c.keypad});
        }
    }
    return cases;
}

class Win32ModifiedKeys : public Win32Keyboard, public testing::WithParamInterface<ModifiedCase> {};

// The key with its modifiers does nothing; the same key alone, right after, presses the control.
TEST_P(Win32ModifiedKeys, PressNothing) {
    const ModifiedCase& c = GetParam();
    EnterPlan(L"100", L"12", L"10", L"1");
    const bool address = std::string(c.control) == "Label5";
    HWND window = form_->Handle();
    HWND control = Control(c.control);
    if (address) {
        AboutWindow* about = OpenAbout();
        ASSERT_TRUE(about);
        window = about->Handle();
        control = about->Controls().Handle(c.control);
    }
    SetForegroundWindow(window);
    Pump();
    SetFocus(control);
    Pump();
    ASSERT_EQ(GetFocus(), control);
    const auto pressed = [&] { return address ? calls_.size() : std::size_t{Shown("Label7") == L"250,7758"}; };
    TypeKey(c.key, c.held, c.keypad);
    EXPECT_EQ(pressed(), 0u);
    EXPECT_EQ(GetFocus(), control);
    EXPECT_EQ(form_->About() != nullptr, address);
    TypeKey(c.key, {}, c.keypad);
    EXPECT_EQ(pressed(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Keys, Win32ModifiedKeys, testing::ValuesIn(AllModifiedCases()),
                         [](const testing::TestParamInfo<ModifiedCase>& row) { return row.param.name; });

// With the focus, a dotted rectangle around the address's text, the text itself untouched; gone again
// when the focus goes back to "OK".
TEST_F(Win32Keyboard, TheAddressShowsTheFocus) {
    AboutWindow* about = OpenAbout();
    ASSERT_TRUE(about);
    SetForegroundWindow(about->Handle());
    Pump();
    HWND address = about->Controls().Handle("Label5");
    const RECT area = InParent(address);
    const WindowPicture before(about->Handle());
    // As the key leaves the screen, with no repaint asked.
    PressKey(VK_TAB);
    ASSERT_EQ(GetFocus(), address);
    const WindowPicture focused(about->Handle(), false);
    PressKey(VK_TAB);
    ASSERT_EQ(GetFocus(), about->Controls().Handle("CommandOK"));
    const WindowPicture after(about->Handle(), false);

    // The ink: what differs from the label's background, the colour of its bottom right corner, which
    // no text reaches.
    const COLORREF background = before.At(area.right - 1, area.bottom - 1);
    RECT ink{area.right, area.bottom, area.left, area.top};
    RECT changed = ink;
    int changedAfter = 0;
    const auto take = [](RECT& box, int x, int y) {
        box = {std::min<LONG>(box.left, x), std::min<LONG>(box.top, y), std::max<LONG>(box.right, x + 1),
               std::max<LONG>(box.bottom, y + 1)};
    };
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            if (before.At(x, y) != background) {
                take(ink, x, y);
            }
            if (focused.At(x, y) != before.At(x, y)) {
                take(changed, x, y);
            }
            changedAfter += after.At(x, y) != before.At(x, y);
        }
    }
    std::printf("label %ldx%ld, ink %ld,%ld-%ld,%ld, changed %ld,%ld-%ld,%ld\n", area.right - area.left,
                area.bottom - area.top, ink.left - area.left, ink.top - area.top, ink.right - area.left,
                ink.bottom - area.top, changed.left - area.left, changed.top - area.top, changed.right - area.left,
                changed.bottom - area.top);
    EXPECT_EQ(changedAfter, 0);
    ASSERT_LT(ink.left, ink.right);
    ASSERT_LT(changed.left, changed.right) << "no sign of the focus";
    // Around the text, on each of its four sides.
    EXPECT_LE(changed.left, ink.left);
    EXPECT_LE(changed.top, ink.top);
    EXPECT_GE(changed.right, ink.right);
    EXPECT_GE(changed.bottom, ink.bottom);
    const auto changedAlong = [&](int x, int y, int dx, int dy, int length) {
        int count = 0;
        for (int i = 0; i < length; ++i) {
            count += focused.At(x + i * dx, y + i * dy) != before.At(x + i * dx, y + i * dy);
        }
        return count;
    };
    const int width = changed.right - changed.left;
    const int height = changed.bottom - changed.top;
    for (const auto& [side, count, length] :
         {std::tuple{"top", changedAlong(changed.left, changed.top, 1, 0, width), width},
          std::tuple{"bottom", changedAlong(changed.left, changed.bottom - 1, 1, 0, width), width},
          std::tuple{"left", changedAlong(changed.left, changed.top, 0, 1, height), height},
          std::tuple{"right", changedAlong(changed.right - 1, changed.top, 0, 1, height), height}}) {
        // Dotted: at least one pixel in four along each side.
        EXPECT_GE(count * 4, length) << side << " side";
    }
    // Nothing changes within the rectangle: the text reads as before.
    int inside = 0;
    for (int y = changed.top + 1; y < changed.bottom - 1; ++y) {
        for (int x = changed.left + 1; x < changed.right - 1; ++x) {
            inside += focused.At(x, y) != before.At(x, y);
        }
    }
    EXPECT_EQ(inside, 0);
}

// While the window hides focus cues until the keyboard is used, as Windows sets it for a user who asks
// so, the address given the focus by the program looks as without; Tab brings the rectangle.
TEST_F(Win32Keyboard, TheAddressHidesItsFocusUntilTheKeyboardIsUsed) {
    AboutWindow* about = OpenAbout();
    ASSERT_TRUE(about);
    SetForegroundWindow(about->Handle());
    Pump();
    HWND address = about->Controls().Handle("Label5");
    const RECT area = InParent(address);
    const WindowPicture before(about->Handle());
    SendMessageW(about->Handle(), WM_CHANGEUISTATE, MAKEWPARAM(UIS_SET, UISF_HIDEFOCUS), 0);
    Pump();
    if (!(SendMessageW(address, WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS)) {
        // Wine keeps no such state: its WM_QUERYUISTATE answers 0 whatever it was told.
        GTEST_SKIP() << "this system hides no focus cues";
    }
    SetFocus(address);
    const WindowPicture hidden(about->Handle());
    PressKey(VK_TAB);
    PressKey(VK_TAB);
    ASSERT_EQ(GetFocus(), address);
    const WindowPicture shown(about->Handle());
    int changedHidden = 0;
    int changedShown = 0;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            changedHidden += hidden.At(x, y) != before.At(x, y);
            changedShown += shown.At(x, y) != before.At(x, y);
        }
    }
    EXPECT_EQ(changedHidden, 0);
    EXPECT_GT(changedShown, 0);
}
