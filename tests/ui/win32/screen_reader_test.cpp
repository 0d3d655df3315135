// What a screen reader hears of a calculation through MSAA, listened to as one listens: a WinEvent hook
// out of the program's context, whose events come in through this thread's messages, and each event's
// accessible object read as it arrives, its name, description and value. A result is told when it
// appears, on the focused button, without the focus moving; an edit and each key typed tell nothing;
// the overflow's explanation is the result's description.
#include "forms/program_texts.h"
#include "forms/progress_description.h"
#include "win32/built_window.h"
#include "win32/native_text.h"
#include "window_fixture.h"

#include <oleacc.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

std::wstring Taken(BSTR text) {
    std::wstring kept = text ? std::wstring(text, SysStringLen(text)) : std::wstring();
    SysFreeString(text);
    return kept;
}

struct Heard {
    DWORD event = 0;
    HWND control = nullptr;
    std::wstring name;
    std::wstring description;
    std::wstring value;
    bool focused = false;
};

// What a screen reader reads of a window as a whole: its client object's name, role and description.
struct Window {
    std::wstring name;
    LONG role = 0;
    std::wstring description;
};

Window ReadWindow(HWND window) {
    Window read;
    IAccessible* accessible = nullptr;
    if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&accessible)))) {
        return read;
    }
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR text = nullptr;
    if (accessible->get_accName(self, &text) == S_OK) {
        read.name = Taken(text);
    }
    VARIANT role{};
    if (SUCCEEDED(accessible->get_accRole(self, &role)) && role.vt == VT_I4) {
        read.role = role.lVal;
    }
    text = nullptr;
    if (accessible->get_accDescription(self, &text) == S_OK) {
        read.description = Taken(text);
    }
    accessible->Release();
    return read;
}

// The events of this process that tell a screen reader a control's name, description or value has
// changed, each read back as it comes.
class EventListener {
public:
    EventListener() {
        current_ = this;
        hook_ = SetWinEventHook(EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_VALUECHANGE, nullptr, &EventListener::Hear,
                                GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    }
    ~EventListener() {
        if (hook_) {
            UnhookWinEvent(hook_);
        }
        current_ = nullptr;
    }
    EventListener(const EventListener&) = delete;
    EventListener& operator=(const EventListener&) = delete;

    bool Listening() const { return hook_ != nullptr; }
    // What has come, once the events waiting are through.
    const std::vector<Heard>& Events() {
        Pump();
        return events_;
    }
    void Clear() {
        Pump();
        events_.clear();
    }

private:
    static void CALLBACK Hear(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD) {
        if (!current_ || object != OBJID_CLIENT) {
            return;
        }
        Heard heard;
        heard.event = event;
        heard.control = window;
        heard.focused = GetFocus() == window;
        IAccessible* accessible = nullptr;
        VARIANT self{};
        if (SUCCEEDED(AccessibleObjectFromEvent(window, static_cast<DWORD>(object), static_cast<DWORD>(child),
                                                &accessible, &self)) &&
            accessible) {
            BSTR text = nullptr;
            if (accessible->get_accName(self, &text) == S_OK) {
                heard.name = Taken(text);
            }
            text = nullptr;
            if (accessible->get_accDescription(self, &text) == S_OK) {
                heard.description = Taken(text);
            }
            text = nullptr;
            if (accessible->get_accValue(self, &text) == S_OK) {
                heard.value = Taken(text);
            }
            accessible->Release();
        }
        current_->events_.push_back(std::move(heard));
    }

    HWINEVENTHOOK hook_ = nullptr;
    std::vector<Heard> events_;
    static inline EventListener* current_ = nullptr;
};

// The results' captions as the window shows them.
const std::wstring kFinalAmountCaption = L"Capital plus intérêts disponibles";
const std::wstring kInterestCaption = L"Montant des intérêts";

class Win32ScreenReader : public Form1Fixture {
protected:
    Win32ScreenReader() : Form1Fixture(",", LeapingClock()) {}

    // From the window shown on: its making raises no event for a result, the results being empty.
    void SetUp() override {
        Form1Fixture::SetUp();
        made_ = listener_.Events();
        listener_.Clear();
    }

    // Each character as a key typed into the box, handled by the program's message loop.
    void Type(std::string_view box, const std::wstring& text) {
        SetFocus(Control(box));
        for (const wchar_t character : text) {
            PostMessageW(Control(box), WM_CHAR, character, 1);
        }
        Pump();
    }
    // "Calculer" pressed by Space with the focus on it, as a keyboard user presses it.
    void Calculate() {
        SetFocus(Control("Command1"));
        Pump();
        listener_.Clear();
        PressKey(VK_SPACE);
    }
    // The events of that kind on that control.
    std::vector<Heard> On(std::string_view control, DWORD event) {
        std::vector<Heard> found;
        for (const Heard& heard : listener_.Events()) {
            if (heard.control == Control(control) && heard.event == event) {
                found.push_back(heard);
            }
        }
        return found;
    }

    EventListener listener_;
    std::vector<Heard> made_;
};

TEST_F(Win32ScreenReader, CalculerTellsBothResultsOnTheFocusedButton) {
    ASSERT_TRUE(listener_.Listening());
    for (const char* result : {"Label7", "Label10"}) {
        EXPECT_EQ(std::count_if(made_.begin(), made_.end(),
                                [&](const Heard& heard) { return heard.control == Control(result); }),
                  0)
            << result;
    }
    // The results are empty and stay so while the figures are typed: nothing is raised for them.
    Type("Text1", L"10000");
    Type("Text1", std::wstring(5, L'\b'));
    Type("Text1", L"100");
    Type("Text2", L"12");
    Type("Text3", L"10");
    Type("Text4", L"1");
    ASSERT_EQ(Shown("Text4"), L"1");
    EXPECT_EQ(listener_.Events().size(), 0u);
    Calculate();
    const std::wstring told = kFinalAmountCaption + L" 250,7758, " + kInterestCaption + L" 20,7758";
    const std::vector<Heard> onButton = On("Command1", EVENT_OBJECT_DESCRIPTIONCHANGE);
    ASSERT_EQ(onButton.size(), 1u);
    EXPECT_TRUE(onButton[0].focused);
    EXPECT_EQ(onButton[0].name, L"Calculer");
    EXPECT_EQ(onButton[0].description, told);
    EXPECT_EQ(GetFocus(), Control("Command1"));
    // Each result's new value, once.
    const std::vector<Heard> final = On("Label7", EVENT_OBJECT_VALUECHANGE);
    ASSERT_EQ(final.size(), 1u);
    EXPECT_EQ(final[0].name, kFinalAmountCaption);
    EXPECT_EQ(final[0].value, L"250,7758");
    const std::vector<Heard> interest = On("Label10", EVENT_OBJECT_VALUECHANGE);
    ASSERT_EQ(interest.size(), 1u);
    EXPECT_EQ(interest[0].value, L"20,7758");

    // An edit empties both results, once each, and tells nothing: what was told goes with them.
    listener_.Clear();
    Type("Text4", L"2");
    EXPECT_EQ(On("Label7", EVENT_OBJECT_VALUECHANGE).size(), 1u);
    EXPECT_EQ(On("Label10", EVENT_OBJECT_VALUECHANGE).size(), 1u);
    EXPECT_EQ(On("Command1", EVENT_OBJECT_DESCRIPTIONCHANGE).size(), 0u);
    EXPECT_EQ(listener_.Events().size(), 2u);
    listener_.Clear();
    Type("Text4", L"0");
    EXPECT_EQ(listener_.Events().size(), 0u);
}

TEST_F(Win32ScreenReader, OverflowIsToldWithItsExplanationWhichIsTheResultsDescription) {
    ASSERT_TRUE(listener_.Listening());
    EnterPlan(L"1e400", L"0", L"0", L"1");
    Calculate();
    const std::wstring tip = ToWide(kOverflowTip);
    const std::vector<Heard> described = On("Label7", EVENT_OBJECT_DESCRIPTIONCHANGE);
    ASSERT_EQ(described.size(), 1u);
    EXPECT_EQ(described[0].description, tip);
    const std::vector<Heard> onButton = On("Command1", EVENT_OBJECT_DESCRIPTIONCHANGE);
    ASSERT_EQ(onButton.size(), 1u);
    EXPECT_EQ(onButton[0].description, kFinalAmountCaption + L" " + ToWide(kOverflowText) + L". " + tip);
    // The next edit takes the explanation away.
    listener_.Clear();
    Type("Text1", L"1");
    const std::vector<Heard> emptied = On("Label7", EVENT_OBJECT_DESCRIPTIONCHANGE);
    ASSERT_EQ(emptied.size(), 1u);
    EXPECT_EQ(emptied[0].description, L"");
}

// The progress window opens as a dialog, named by its title, with its text as its description and the
// focus on "Annuler": what a screen reader says of a dialog as it opens. Its end by Escape is told on
// "Calculer".
TEST_F(Win32ScreenReader, ProgressWindowIsReadAsItOpensAndItsCancelIsTold) {
    ASSERT_TRUE(listener_.Listening());
    EnterPlan(L"100", L"0", L"1", kEndlessYears);
    Window read;
    HWND focused = nullptr;
    HWND annuler = nullptr;
    WhenProgressShows watch([&](HWND progress) {
        read = ReadWindow(progress);
        focused = GetFocus();
        annuler = GetDlgItem(progress, BuiltWindow::ControlId(ProgressDescription(), "Command1"));
        SetForegroundWindow(progress);
        Pump();
        PressKey(VK_ESCAPE);
        return true;
    });
    const ProgressWatchdog watchdog(5000);
    Calculate();
    ASSERT_TRUE(watch.Ran());
    EXPECT_FALSE(watchdog.Fired());
    EXPECT_EQ(read.name, L"Orvelin");
    EXPECT_EQ(read.role, ROLE_SYSTEM_DIALOG);
    EXPECT_EQ(read.description, L"Calcul en cours…");
    EXPECT_NE(annuler, nullptr);
    EXPECT_EQ(focused, annuler);
    const std::vector<Heard> onButton = On("Command1", EVENT_OBJECT_DESCRIPTIONCHANGE);
    ASSERT_EQ(onButton.size(), 1u);
    EXPECT_EQ(onButton[0].description, ToWide(kRunCancelledText));
}

}  // namespace
