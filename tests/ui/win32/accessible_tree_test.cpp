// What a screen reader reads of the Windows windows through MSAA, as it asks for them: each entry box
// named by the label before it, each result by its label with its figure as its value, no name ending
// in a blank, the progress bar named by its window's text, and the address a link, said to be linked,
// whose default action opens it as a click does.
#include "forms/program_identity.h"
#include "forms/progress_description.h"
#include "win32/about_window.h"
#include "win32/program_start.h"
#include "window_fixture.h"

#include <oleacc.h>

#include <algorithm>
#include <ios>
#include <vector>

namespace {

struct Heard {
    std::wstring name;
    LONG role = 0;
    LONG state = 0;
    std::wstring value;
    std::wstring defaultAction;
};

std::wstring Taken(BSTR text) {
    std::wstring kept = text ? std::wstring(text, SysStringLen(text)) : std::wstring();
    SysFreeString(text);
    return kept;
}

// The control's accessible object as a screen reader gets it, from its window.
IAccessible* AccessibleOf(HWND control) {
    IAccessible* accessible = nullptr;
    // The interface's id from its declaration: oleacc's import library would give a thunk's address.
    if (FAILED(AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&accessible)))) {
        return nullptr;
    }
    return accessible;
}

Heard Hear(HWND control) {
    Heard heard;
    IAccessible* accessible = AccessibleOf(control);
    if (!accessible) {
        heard.name = L"(no accessible object)";
        return heard;
    }
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR text = nullptr;
    if (accessible->get_accName(self, &text) == S_OK) {
        heard.name = Taken(text);
    }
    VARIANT role{};
    if (SUCCEEDED(accessible->get_accRole(self, &role)) && role.vt == VT_I4) {
        heard.role = role.lVal;
    }
    VARIANT state{};
    if (SUCCEEDED(accessible->get_accState(self, &state)) && state.vt == VT_I4) {
        heard.state = state.lVal;
    }
    text = nullptr;
    if (accessible->get_accValue(self, &text) == S_OK) {
        heard.value = Taken(text);
    }
    text = nullptr;
    if (accessible->get_accDefaultAction(self, &text) == S_OK) {
        heard.defaultAction = Taken(text);
    }
    accessible->Release();
    return heard;
}

struct Row {
    const char* control;
    std::wstring name;
    LONG role;  // 0: the system's (wine's says "client" for a label or a button), not looked at
    std::wstring value;
};

void ExpectHeard(HWND control, const Row& row) {
    SCOPED_TRACE(row.control);
    const Heard heard = Hear(control);
    EXPECT_EQ(heard.name, row.name);
    if (row.role != 0) {
        EXPECT_EQ(heard.role, row.role);
    }
    EXPECT_EQ(heard.value, row.value);
    EXPECT_TRUE(heard.name.empty() || heard.name.back() != L' ') << "a name ending in a blank";
}

}  // namespace

class Win32Accessible : public Form1Fixture {
protected:
    void SetUp() override {
        StartCom();
        Form1Fixture::SetUp();
    }
};

TEST_F(Win32Accessible, MainWindowBoxesAndResultsAsAScreenReaderReadsThem) {
    EnterPlan(L"100", L"0", L"10", L"1");
    Click("Command1");
    Pump();
    const Row rows[] = {
        {"Label1", L"Orvelin", 0, L""},
        {"Text1", L"Capital versé", ROLE_SYSTEM_TEXT, L"100"},
        {"Text2", L"Taux actuel annuel", ROLE_SYSTEM_TEXT, L"0"},
        {"Text3", L"Versement mensuel", ROLE_SYSTEM_TEXT, L"10"},
        {"Text4", L"Nombre d'annuité", ROLE_SYSTEM_TEXT, L"1"},
        {"Label7", L"Capital plus intérêts disponibles", 0, L"230"},
        {"Label10", L"Montant des intérêts", 0, L"0"},
        {"Command1", L"Calculer", 0, L""},
        {"Frame1", L"Introduction des données", 0, L""},
        {"Frame2", L"Résultats des opérations", 0, L""},
    };
    for (const Row& row : rows) {
        ExpectHeard(Control(row.control), row);
    }
    // A result emptied says nothing of a figure, and keeps its name.
    SetText("Text1", L"");
    Pump();
    ExpectHeard(Control("Label7"), {"Label7", L"Capital plus intérêts disponibles", 0, L""});
}

// The value changes a screen reader is told of while it listens, as the system delivers them.
class ValueChanges {
public:
    ValueChanges() {
        current_ = this;
        hook_ = SetWinEventHook(EVENT_OBJECT_VALUECHANGE, EVENT_OBJECT_VALUECHANGE, nullptr, &ValueChanges::Heard,
                                GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    }
    ~ValueChanges() {
        UnhookWinEvent(hook_);
        current_ = nullptr;
    }
    ValueChanges(const ValueChanges&) = delete;
    ValueChanges& operator=(const ValueChanges&) = delete;

    bool Hooked() const { return hook_ != nullptr; }
    int Of(HWND control) const { return static_cast<int>(std::count(controls_.begin(), controls_.end(), control)); }

private:
    static void CALLBACK Heard(HWINEVENTHOOK, DWORD, HWND control, LONG object, LONG child, DWORD, DWORD) {
        if (current_ && object == OBJID_CLIENT && child == CHILDID_SELF) {
            current_->controls_.push_back(control);
        }
    }

    HWINEVENTHOOK hook_ = nullptr;
    std::vector<HWND> controls_;
    static inline ValueChanges* current_ = nullptr;
};

TEST_F(Win32Accessible, ScreenReaderIsToldOfEachNewFigure) {
    const ValueChanges changes;
    ASSERT_TRUE(changes.Hooked());
    EnterPlan(L"100", L"0", L"10", L"1");
    Click("Command1");
    Pump();
    EXPECT_GE(changes.Of(Control("Label7")), 1);
    EXPECT_GE(changes.Of(Control("Label10")), 1);
}

// The About window serves the main one: a screen reader says "Form2, dialog" as it opens, where the
// system would say a plain window. The main window is the system's own client area.
TEST_F(Win32Accessible, AboutWindowIsADialogAndTheMainWindowIsNot) {
    AboutWindow* about = OpenAbout();
    ASSERT_NE(about, nullptr);
    ExpectHeard(about->Handle(), {"About", L"Form2", ROLE_SYSTEM_DIALOG, L""});
    EXPECT_EQ(Hear(form_->Handle()).role, ROLE_SYSTEM_CLIENT);
}

TEST_F(Win32Accessible, AddressIsALinkWhoseDefaultActionOpensIt) {
    AboutWindow* about = OpenAbout();
    ASSERT_NE(about, nullptr);
    HWND address = about->Controls().Handle("Label5");
    const std::wstring email = ToWide(kAuthorEmail);
    ExpectHeard(address, {"Label5", L"Écrire à " + email, ROLE_SYSTEM_LINK, L""});
    // Said to be a link, and one that takes the focus.
    const Heard heard = Hear(address);
    EXPECT_TRUE(heard.state & STATE_SYSTEM_LINKED) << std::hex << heard.state;
    EXPECT_TRUE(heard.state & STATE_SYSTEM_FOCUSABLE) << std::hex << heard.state;
    EXPECT_EQ(heard.defaultAction, L"Ouvrir");
    IAccessible* accessible = AccessibleOf(address);
    ASSERT_NE(accessible, nullptr);
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    EXPECT_EQ(accessible->accDoDefaultAction(self), S_OK);
    accessible->Release();
    Pump();
    ASSERT_EQ(calls_.size(), 1u);
    EXPECT_EQ(calls_.front().file.rfind(L"mailto:" + email, 0), 0u) << calls_.front().file;
    EXPECT_EQ(calls_.front().owner, about->Handle());
}

// With a clock on which the quiet time is over at once, so that the progress window shows at the first
// slice.
class Win32AccessibleProgress : public Form1Fixture {
protected:
    Win32AccessibleProgress() : Form1Fixture(",", LeapingClock()) {}
    void SetUp() override {
        StartCom();
        Form1Fixture::SetUp();
    }
};

TEST_F(Win32AccessibleProgress, ProgressBarNamedByItsWindowsText) {
    EnterPlan(L"100", L"0", L"1", kEndlessYears);
    Heard bar;
    Heard label;
    WhenProgressShows watch([&](HWND progress) {
        bar = Hear(GetDlgItem(progress, BuiltWindow::ControlId(ProgressDescription(), "ProgressBar1")));
        label = Hear(GetDlgItem(progress, BuiltWindow::ControlId(ProgressDescription(), "Label1")));
        PostMessageW(progress, WM_CLOSE, 0, 0);
        return true;
    });
    const ProgressWatchdog watchdog(10000);
    Click("Command1");
    ASSERT_TRUE(watch.Ran());
    EXPECT_FALSE(watchdog.Fired());
    EXPECT_EQ(bar.name, L"Calcul en cours…");
    EXPECT_EQ(bar.role, ROLE_SYSTEM_PROGRESSBAR);
    EXPECT_EQ(label.name, L"Calcul en cours…");
}
