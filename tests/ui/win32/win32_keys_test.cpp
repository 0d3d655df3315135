// The keyboard on the windows' buttons, through the program's own message loop: Enter and Space press
// the button that has the focus, the same whether the window has just opened or the tab key brought the
// focus there, since no button of these windows is ever a default button; Enter and Escape in a box do
// nothing; and the focus is where it was when a window is active again.
#include "program_texts.h"
#include "progress_description.h"
#include "win32_fixture.h"

#include <ostream>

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

}  // namespace

// With a clock on which the quiet time is over at once: the progress window shows at the first slice.
class Win32Keys : public Form1Fixture {
protected:
    Win32Keys() : Form1Fixture(",", leaping_) {}
    static inline LeapingClock leaping_;
};

class Win32ButtonKeys : public Win32Keys, public testing::WithParamInterface<KeyCase> {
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
                         [](const testing::TestParamInfo<KeyCase>& info) { return info.param.name; });

TEST_F(Win32Keys, EnterAndEscapeInABoxDoNothing) {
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

TEST_F(Win32Keys, FocusComesBackWhenTheWindowIsActiveAgain) {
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
