// What a screen reader hears of a calculation through MSAA, listened to as one listens: a WinEvent hook
// out of the program's context, in a thread of its own, and each event's accessible object read as it
// arrives, its name, description and value. A result is told when it
// appears, on the focused button, without the focus moving; an edit and each key typed tell nothing;
// the overflow's explanation is the result's description.
#include "forms/program_texts.h"
#include "forms/progress_description.h"
#include "win32/built_window.h"
#include "win32/native_text.h"
#include "window_fixture.h"

#include <oleacc.h>

#include <algorithm>
#include <atomic>
#include <mutex>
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
// changed, each read back as it comes, from a thread of its own, as a screen reader in its own process
// reads them: out of the program's context, its accessible objects reached through COM from another
// apartment, and the focus asked of the windows' thread. The windows' thread answers while it handles
// its messages.
class EventListener {
public:
    explicit EventListener(DWORD windowsThread) : windowsThread_(windowsThread) {
        // The fences go through a window of the windows' thread, as its controls' events do, and in order
        // with them.
        fenceWindow_ = CreateWindowExW(0, L"STATIC", nullptr, WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                                       GetModuleHandleW(nullptr), nullptr);
        started_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
        thread_ = CreateThread(nullptr, 0, &EventListener::Listen, this, 0, &threadId_);
        // Its first read, which starts what COM needs between apartments, is answered here.
        const DWORD until = GetTickCount() + 30000;
        while (thread_ && started_ && GetTickCount() < until &&
               MsgWaitForMultipleObjects(1, &started_, FALSE, 100, QS_ALLINPUT) != WAIT_OBJECT_0) {
            PumpMessages();
        }
    }
    ~EventListener() {
        if (thread_) {
            PostThreadMessageW(threadId_, WM_QUIT, 0, 0);
            // Its last reads may still wait for this thread's answers.
            while (MsgWaitForMultipleObjects(1, &thread_, FALSE, 10000, QS_ALLINPUT) == WAIT_OBJECT_0 + 1) {
                PumpMessages();
            }
            CloseHandle(thread_);
        }
        if (started_) {
            CloseHandle(started_);
        }
        if (fenceWindow_) {
            DestroyWindow(fenceWindow_);
        }
    }
    EventListener(const EventListener&) = delete;
    EventListener& operator=(const EventListener&) = delete;

    bool Listening() const { return listening_; }
    // What has come so far, once the listener has read every event raised before this call: a fence
    // event of its own is raised, and this thread handles its messages until the fence has come through
    // and no read is under way. A read waits for this thread's answer, and COM hands the listener the
    // events that come meanwhile, the fence among them, before the read is done.
    std::vector<Heard> Events() {
        Pump();
        const LONG fence = ++fences_;
        NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, fenceWindow_, kFenceObject, fence);
        const DWORD until = GetTickCount() + 10000;
        while ((fenceSeen_ < fence || reading_ > 0) && GetTickCount() < until) {
            PumpMessages();
            Sleep(1);
        }
        EXPECT_TRUE(fenceSeen_ >= fence && reading_ == 0) << "the listener did not keep up within 10 s";
        const std::lock_guard<std::mutex> lock(mutex_);
        return events_;
    }
    void Clear() {
        Events();
        const std::lock_guard<std::mutex> lock(mutex_);
        events_.clear();
    }

private:
    // An object id of this test's own, which no window uses.
    static constexpr LONG kFenceObject = 0x0F3E;

    static DWORD WINAPI Listen(void* started) {
        auto* listener = static_cast<EventListener*>(started);
        CoInitialize(nullptr);
        current_ = listener;
        HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_VALUECHANGE, nullptr,
                                             &EventListener::Hear, GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
        IAccessible* first = nullptr;
        if (SUCCEEDED(AccessibleObjectFromWindow(listener->fenceWindow_, static_cast<DWORD>(OBJID_CLIENT),
                                                 __uuidof(IAccessible), reinterpret_cast<void**>(&first)))) {
            VARIANT self{};
            self.vt = VT_I4;
            self.lVal = CHILDID_SELF;
            VARIANT role{};
            listener->listening_ = hook != nullptr && SUCCEEDED(first->get_accRole(self, &role));
            first->Release();
        }
        MSG message{};
        // The thread's queue, made by the first look at it, before the listener is said to be started.
        PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);
        SetEvent(listener->started_);
        while (hook && GetMessageW(&message, nullptr, 0, 0) > 0) {
            DispatchMessageW(&message);
        }
        if (hook) {
            UnhookWinEvent(hook);
        }
        current_ = nullptr;
        CoUninitialize();
        return 0;
    }

    static void CALLBACK Hear(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD) {
        EventListener* listener = current_;
        if (!listener) {
            return;
        }
        if (object == kFenceObject) {
            listener->fenceSeen_ = child;
            return;
        }
        if (object != OBJID_CLIENT) {
            return;
        }
        ++listener->reading_;
        Heard heard;
        heard.event = event;
        heard.control = window;
        GUITHREADINFO focus{};
        focus.cbSize = sizeof focus;
        heard.focused = GetGUIThreadInfo(listener->windowsThread_, &focus) && focus.hwndFocus == window;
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
        {
            const std::lock_guard<std::mutex> lock(listener->mutex_);
            listener->events_.push_back(std::move(heard));
        }
        --listener->reading_;
    }

    DWORD windowsThread_;
    HWND fenceWindow_ = nullptr;
    HANDLE started_ = nullptr;
    HANDLE thread_ = nullptr;
    DWORD threadId_ = 0;
    std::atomic<bool> listening_{false};
    std::atomic<LONG> fenceSeen_{0};
    std::atomic<int> reading_{0};
    LONG fences_ = 0;
    std::mutex mutex_;
    std::vector<Heard> events_;
    static inline std::atomic<EventListener*> current_{nullptr};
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

    EventListener listener_{GetCurrentThreadId()};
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
    // The next edit, with both results empty already, takes it away: "Calculer" is not said with it again.
    Type("Text4", L"1");
    EXPECT_EQ(ReadWindow(Control("Command1")).description, L"");
}

}  // namespace
