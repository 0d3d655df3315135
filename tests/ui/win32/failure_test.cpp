// What the program does when one of its windows cannot be made: the class taken by another procedure,
// the window refused, or one of its controls refused, so that its WM_CREATE fails. Without its main
// window (or the tooltip that is part of it, made with it) there is no program: the user is told once, in
// French, and the program ends with a status that is not 0 instead of waiting for windows that will never
// come; within this process that message is taken by a recorder, since its box would wait for someone to
// close it. A calculation never ends the program, its overflow message's tip included. An About or
// progress window that cannot be made is the main window's to tell, in a message box over it that is read
// and closed here, and the program goes on with the figures typed. Either way the count of open windows
// stays true. The system is made to refuse through a hook on window creation, as it would when out of
// resources. The real box of a refused main window, and the status the program ends with, are seen on
// orvelin.exe itself, started as a person starts it and refused its main window by the same hook set for
// the whole session from here.
#include "forms/program_texts.h"
#include "win32/unbuilt_window.h"
#include "window_fixture.h"

#include <commctrl.h>

#include <cstdio>
#include <memory>
#include <ostream>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

// The class of a window, compared case aside.
bool OfClass(HWND window, const std::wstring& className) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return CompareStringOrdinal(name, -1, className.c_str(), -1, TRUE) == CSTR_EQUAL;
}

// While it lives, the system refuses to make any window of the class named (case aside); with a parent's
// class, only those made inside a window of that class, so that the message boxes telling of it are made.
class RefusedClass {
public:
    explicit RefusedClass(std::wstring className, std::wstring parentClass = {})
        : className_(std::move(className)), parentClass_(std::move(parentClass)) {
        current_ = this;
        hook_ = SetWindowsHookExW(WH_CBT, &RefusedClass::Hook, nullptr, GetCurrentThreadId());
    }
    ~RefusedClass() {
        UnhookWindowsHookEx(hook_);
        current_ = nullptr;
    }
    RefusedClass(const RefusedClass&) = delete;
    RefusedClass& operator=(const RefusedClass&) = delete;

    int Refused() const { return refused_; }

private:
    static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam) {
        if (code == HCBT_CREATEWND && current_) {
            HWND parent = reinterpret_cast<CBT_CREATEWNDW*>(lParam)->lpcs->hwndParent;
            if (OfClass(reinterpret_cast<HWND>(wParam), current_->className_) &&
                (current_->parentClass_.empty() || (parent && OfClass(parent, current_->parentClass_)))) {
                ++current_->refused_;
                return 1;
            }
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    std::wstring className_;
    std::wstring parentClass_;
    HHOOK hook_ = nullptr;
    int refused_ = 0;
    static inline RefusedClass* current_ = nullptr;
};

}  // namespace

// The program's entry for SetWindowSubclass in this executable's import table, through which the windows
// give their controls their own behaviour.
extern "C" BOOL(WINAPI* __imp_SetWindowSubclass)(HWND, SUBCLASSPROC, UINT_PTR, DWORD_PTR)
    ORVELIN_IMPORT_ENTRY(SetWindowSubclass, 16);

namespace {

// While it lives, the system refuses to subclass any window of the class named (case aside), as it would
// without the memory for it.
class RefusedSubclass {
public:
    explicit RefusedSubclass(std::wstring className) : className_(std::move(className)) {
        current_ = this;
        real_ = Swap(&RefusedSubclass::Subclass);
    }
    ~RefusedSubclass() {
        Swap(real_);
        current_ = nullptr;
    }
    RefusedSubclass(const RefusedSubclass&) = delete;
    RefusedSubclass& operator=(const RefusedSubclass&) = delete;

    int Refused() const { return refused_; }

private:
    using Function = BOOL(WINAPI*)(HWND, SUBCLASSPROC, UINT_PTR, DWORD_PTR);

    static Function Swap(Function with) { return SwapImport(__imp_SetWindowSubclass, with); }

    static BOOL WINAPI Subclass(HWND window, SUBCLASSPROC procedure, UINT_PTR id, DWORD_PTR data) {
        wchar_t name[64] = {};
        GetClassNameW(window, name, 64);
        if (CompareStringOrdinal(name, -1, current_->className_.c_str(), -1, TRUE) == CSTR_EQUAL) {
            ++current_->refused_;
            SetLastError(ERROR_NOT_ENOUGH_MEMORY);
            return FALSE;
        }
        return real_(window, procedure, id, data);
    }

    std::wstring className_;
    int refused_ = 0;
    static inline RefusedSubclass* current_ = nullptr;
    static inline Function real_ = nullptr;
};

// The program's message loop, with a timer that ends it after `patience` with a status of its own if
// nothing else does: what the loop gives, or 99 when it would have waited for ever.
int RunMessageLoopFor(UINT patience) {
    const UINT_PTR timer =
        SetTimer(nullptr, 0, patience, [](HWND, UINT, UINT_PTR, DWORD) CALLBACK { PostQuitMessage(99); });
    const int status = RunMessageLoop();
    KillTimer(nullptr, timer);
    return status;
}

// A message box the program shows while this lives, read and closed with its button as a person does.
struct ToldBox {
    HWND owner = nullptr;
    std::wstring title;
    std::wstring text;  // that of its static control 0xFFFF
};
class MessageBoxReader {
public:
    MessageBoxReader() {
        current_ = this;
        timer_ = SetTimer(nullptr, 0, 20, &MessageBoxReader::Tick);
    }
    ~MessageBoxReader() {
        KillTimer(nullptr, timer_);
        current_ = nullptr;
    }
    MessageBoxReader(const MessageBoxReader&) = delete;
    MessageBoxReader& operator=(const MessageBoxReader&) = delete;

    const std::vector<ToldBox>& Boxes() const { return boxes_; }

private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
        HWND box = FindWindowExW(nullptr, nullptr, L"#32770", nullptr);
        if (!current_ || !box || !IsWindowVisible(box)) {
            return;
        }
        current_->boxes_.push_back({GetWindow(box, GW_OWNER), WindowText(box), WindowText(GetDlgItem(box, 0xFFFF))});
        PostMessageW(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
    }

    UINT_PTR timer_ = 0;
    std::vector<ToldBox> boxes_;
    static inline MessageBoxReader* current_ = nullptr;
};

}  // namespace

class Win32Failure : public testing::Test {
protected:
    void SetUp() override {
        SetUnbuiltWindowNotice([this](const std::wstring& text) { notices_.push_back(text); });
    }
    void TearDown() override {
        form_.reset();
        Pump();
        TakeQuitRequest();
        SetUnbuiltWindowNotice(nullptr);
        EXPECT_EQ(VisibleWindows(), std::vector<std::wstring>());
        EXPECT_EQ(NativeWindow::OpenProgramWindows(), 0);
    }

    void MakeForm() {
        form_ = std::make_unique<Form1Window>(",", [](HWND, const std::wstring&, const std::wstring&) {});
    }
    // The user was told once, in the program's words, and the program is on its way to end, not with 0.
    void ExpectToldAndEnding() {
        EXPECT_EQ(notices_, std::vector<std::wstring>{ToWide(kUnbuiltWindowText)});
        const int status = RunMessageLoopFor(3000);
        EXPECT_NE(status, 0);
        EXPECT_NE(status, 99) << "the message loop would have waited for ever";
    }

    // The main window told the user, once, in a box over it, that its About or progress window could
    // not be opened, in the program's words; the program did not end, the main window takes input again
    // and shows the figures as typed.
    void ExpectToldOverTheMainWindow(const std::vector<ToldBox>& boxes, std::string_view told) {
        EXPECT_EQ(notices_, std::vector<std::wstring>());
        EXPECT_EQ(TakeQuitRequest(), std::nullopt);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].owner, form_->Handle());
        EXPECT_EQ(ToUtf8(boxes[0].title), "Orvelin");
        EXPECT_EQ(ToUtf8(boxes[0].text), told);
        EXPECT_EQ(FindWindowW(L"#32770", nullptr), nullptr);
        EXPECT_TRUE(IsWindowEnabled(form_->Handle()));
        EXPECT_EQ(NativeWindow::OpenProgramWindows(), 1);
        for (const auto& [box, figure] : kFigures) {
            EXPECT_EQ(WindowText(form_->Controls().Handle(box)), figure) << box;
        }
    }
    // The figures of a plan that takes for ever, typed into a shown main window.
    void ShowWithFigures() {
        ASSERT_TRUE(form_->Handle());
        form_->Show(SW_SHOWNORMAL);
        for (const auto& [box, figure] : kFigures) {
            SetWindowTextW(form_->Controls().Handle(box), figure);
        }
    }
    static constexpr std::pair<const char*, const wchar_t*> kFigures[] = {
        {"Text1", L"100"}, {"Text2", L"0"}, {"Text3", L"1"}, {"Text4", kEndlessYears}};

    // No main window made, none counted, the user told and the program ending.
    void ExpectNoMainWindowAndEnding() {
        EXPECT_EQ(form_->Handle(), nullptr);
        EXPECT_EQ(NativeWindow::OpenProgramWindows(), 0);
        EXPECT_EQ(FindWindowW(L"OrvelinForm1", nullptr), nullptr);
        ExpectToldAndEnding();
    }
    // "A Propos" from a shown main window with figures typed while the About window's labels are refused
    // as `Refusal` refuses them: no About window, the user told over the main window, which goes on.
    template <typename Refusal, typename... Arguments>
    void ExpectAboutRefused(Arguments... arguments) {
        MakeForm();
        ASSERT_NO_FATAL_FAILURE(ShowWithFigures());
        std::vector<ToldBox> boxes;
        {
            const Refusal refused(arguments...);
            const MessageBoxReader reader;
            SendMessageW(form_->Controls().Handle("Command2"), BM_CLICK, 0, 0);
            EXPECT_GE(refused.Refused(), 1);
            boxes = reader.Boxes();
        }
        EXPECT_EQ(form_->About(), nullptr);
        EXPECT_EQ(FindWindowW(L"OrvelinAbout", nullptr), nullptr);
        ExpectToldOverTheMainWindow(boxes, kUnbuiltAboutText);
    }

    std::unique_ptr<Form1Window> form_;
    std::vector<std::wstring> notices_;
};

class Win32UnbuiltMainWindow : public Win32Failure, public testing::WithParamInterface<const wchar_t*> {};

TEST_P(Win32UnbuiltMainWindow, EndsTheProgram) {
    {
        const RefusedClass refused(GetParam());
        MakeForm();
        EXPECT_EQ(refused.Refused(), 1);
    }
    ExpectNoMainWindowAndEnding();
}

// The window itself, an entry box, a button or frame, a label, the tooltip of the overflow message.
INSTANTIATE_TEST_SUITE_P(Refused, Win32UnbuiltMainWindow,
                         testing::Values(L"OrvelinForm1", L"Edit", L"Button", L"Static", TOOLTIPS_CLASSW),
                         [](const testing::TestParamInfo<const wchar_t*>& row) { return ToUtf8(row.param); });

// A control that cannot be given its own behaviour is a control that cannot be made: push buttons and
// frames (never a default button, the frame's caption); the address, clicked on release, below.
class Win32UnsubclassedMainWindow : public Win32Failure, public testing::WithParamInterface<const wchar_t*> {};

TEST_P(Win32UnsubclassedMainWindow, EndsTheProgram) {
    {
        const RefusedSubclass refused(GetParam());
        MakeForm();
        // Screen readers' own answers for a control may be refused as well: the control works without.
        EXPECT_GE(refused.Refused(), 1);
    }
    ExpectNoMainWindowAndEnding();
}

INSTANTIATE_TEST_SUITE_P(Refused, Win32UnsubclassedMainWindow, testing::Values(L"Button"),
                         [](const testing::TestParamInfo<const wchar_t*>& row) { return ToUtf8(row.param); });

TEST_F(Win32Failure, AboutWindowThatCannotBeMadeIsToldAndLeavesTheCountTrue) {
    // Its labels and picture.
    ASSERT_NO_FATAL_FAILURE(ExpectAboutRefused<RefusedClass>(L"Static", L"OrvelinAbout"));
    // Not counted as open: "A Propos" again makes one, which then goes with its "OK".
    SendMessageW(form_->Controls().Handle("Command2"), BM_CLICK, 0, 0);
    ASSERT_NE(form_->About(), nullptr);
    EXPECT_TRUE(IsWindowVisible(form_->About()->Handle()));
    SendMessageW(form_->About()->Controls().Handle("CommandOK"), BM_CLICK, 0, 0);
    EXPECT_EQ(FindWindowW(L"OrvelinAbout", nullptr), nullptr);
    // The main window, still counted once, ends the program when it closes.
    SendMessageW(form_->Handle(), WM_CLOSE, 0, 0);
    EXPECT_EQ(NativeWindow::OpenProgramWindows(), 0);
    EXPECT_EQ(TakeQuitRequest(), 0);
}

TEST_F(Win32Failure, AboutWindowWhoseAddressCannotBeClickedIsNotMade) {
    // The main window's labels are none of them clicked: the About window's address alone is.
    ASSERT_NO_FATAL_FAILURE(ExpectAboutRefused<RefusedSubclass>(L"Static"));
    SendMessageW(form_->Handle(), WM_CLOSE, 0, 0);
    EXPECT_EQ(NativeWindow::OpenProgramWindows(), 0);
}

TEST_F(Win32Failure, ClassTakenByAnotherProcedureIsToldAsAWindowNotMade) {
    MakeForm();
    ASSERT_NO_FATAL_FAILURE(ShowWithFigures());
    // The About window's class, registered first by someone else (an earlier About window's is taken away).
    UnregisterClassW(L"OrvelinAbout", GetModuleHandleW(nullptr));
    WNDCLASSEXW other{};
    other.cbSize = sizeof other;
    other.lpfnWndProc = &DefWindowProcW;
    other.hInstance = GetModuleHandleW(nullptr);
    other.lpszClassName = L"OrvelinAbout";
    ASSERT_TRUE(RegisterClassExW(&other));
    std::vector<ToldBox> boxes;
    {
        const MessageBoxReader reader;
        SendMessageW(form_->Controls().Handle("Command2"), BM_CLICK, 0, 0);
        boxes = reader.Boxes();
    }
    UnregisterClassW(L"OrvelinAbout", GetModuleHandleW(nullptr));
    EXPECT_EQ(form_->About(), nullptr);
    EXPECT_EQ(FindWindowW(L"OrvelinAbout", nullptr), nullptr);
    ExpectToldOverTheMainWindow(boxes, kUnbuiltAboutText);
}

TEST_F(Win32Failure, ProgressWindowThatCannotBeMadeStopsTheRunAndIsTold) {
    form_ = std::make_unique<Form1Window>(
        ",", [](HWND, const std::wstring&, const std::wstring&) {}, LeapingClock());
    ASSERT_NO_FATAL_FAILURE(ShowWithFigures());
    std::vector<ToldBox> boxes;
    {
        const RefusedClass refused(PROGRESS_CLASSW);
        const ProgressWatchdog watchdog(5000);
        const MessageBoxReader reader;
        SendMessageW(form_->Controls().Handle("Command1"), BM_CLICK, 0, 0);
        EXPECT_EQ(refused.Refused(), 1);
        EXPECT_FALSE(watchdog.Fired());
        boxes = reader.Boxes();
    }
    EXPECT_EQ(form_->Progress(), nullptr);
    EXPECT_EQ(WindowText(form_->Controls().Handle("Label7")), L"");
    ExpectToldOverTheMainWindow(boxes, kUnbuiltProgressText);
}

TEST_F(Win32Failure, OverflowOnASystemRefusingTooltipsGoesOnWithItsTip) {
    MakeForm();
    ASSERT_TRUE(form_->Handle());
    form_->Show(SW_SHOWNORMAL);
    constexpr std::pair<const char*, const wchar_t*> kOverflowing[] = {
        {"Text1", L"1e400"}, {"Text2", L"0"}, {"Text3", L"0"}, {"Text4", L"1"}};
    for (const auto& [box, figure] : kOverflowing) {
        SetWindowTextW(form_->Controls().Handle(box), figure);
    }
    {
        // Made with the window, the tooltip asks nothing more of the system when there is a tip to show.
        const RefusedClass refused(TOOLTIPS_CLASSW);
        SendMessageW(form_->Controls().Handle("Command1"), BM_CLICK, 0, 0);
        EXPECT_EQ(refused.Refused(), 0);
    }
    EXPECT_EQ(WindowText(form_->Controls().Handle("Label7")), ToWide(kOverflowText));
    wchar_t tip[512] = {};
    TOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.hwnd = form_->Handle();
    tool.uId = reinterpret_cast<UINT_PTR>(form_->Controls().Handle("Label7"));
    tool.lpszText = tip;
    SendMessageW(form_->Tooltip(), TTM_GETTEXTW, 512, reinterpret_cast<LPARAM>(&tool));
    EXPECT_EQ(ToUtf8(tip), kOverflowTip);
    // Nobody told of a window that could not be made, and the program still running, figures as typed.
    EXPECT_EQ(notices_, std::vector<std::wstring>());
    EXPECT_EQ(TakeQuitRequest(), std::nullopt);
    EXPECT_EQ(NativeWindow::OpenProgramWindows(), 1);
    for (const auto& [box, figure] : kOverflowing) {
        EXPECT_EQ(WindowText(form_->Controls().Handle(box)), figure) << box;
    }
}

namespace {

// The visible top-level windows of a process, with their class and title.
struct TopWindow {
    HWND handle = nullptr;
    std::wstring className;
    std::wstring title;
};
std::vector<TopWindow> WindowsOfProcess(DWORD process) {
    std::pair<DWORD, std::vector<TopWindow>> found{process, {}};
    EnumWindows(
        [](HWND window, LPARAM sought) CALLBACK -> BOOL {
            auto* wanted = reinterpret_cast<std::pair<DWORD, std::vector<TopWindow>>*>(sought);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner == wanted->first && IsWindowVisible(window)) {
                wchar_t name[64] = {};
                GetClassNameW(window, name, 64);
                wanted->second.push_back({window, name, WindowText(window)});
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found.second;
}

// A library, a hook and a started program, each let go of with the test whatever ends it: a program still
// running is ended (with 99) and waited for.
struct LibraryFree {
    void operator()(HMODULE library) const { FreeLibrary(library); }
};
using LibraryHandle = std::unique_ptr<std::remove_pointer_t<HMODULE>, LibraryFree>;
struct HookRemoval {
    void operator()(HHOOK hook) const { UnhookWindowsHookEx(hook); }
};
using HookHandle = std::unique_ptr<std::remove_pointer_t<HHOOK>, HookRemoval>;
class RunningProgram {
public:
    explicit RunningProgram(const PROCESS_INFORMATION& started) : started_(started) {}
    ~RunningProgram() {
        if (WaitForSingleObject(started_.hProcess, 0) == WAIT_TIMEOUT) {
            TerminateProcess(started_.hProcess, 99);
            WaitForSingleObject(started_.hProcess, 5000);
        }
        CloseHandle(started_.hThread);
        CloseHandle(started_.hProcess);
    }
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

private:
    PROCESS_INFORMATION started_;
};

}  // namespace

// orvelin.exe as a person starts it, on a system that refuses its main window: the real message box, over
// no window, says so in French under the program's name, the program waits for it to be read, and once
// it is closed ends with a status that is not 0.
TEST(Win32Program, MainWindowThatCannotBeMadeIsToldAndEndsWithAFailure) {
    const LibraryHandle library(LoadLibraryW(BesideTests(L"refused_main_window.dll").c_str()));
    ASSERT_TRUE(library.get()) << "no refused_main_window.dll beside the tests: " << GetLastError();
    const auto hook =
        reinterpret_cast<HOOKPROC>(reinterpret_cast<void (*)()>(GetProcAddress(library.get(), "RefuseMainWindow")));
    ASSERT_TRUE(hook);
    // For every thread of the session: the system loads the library into the program as it makes windows.
    HookHandle installed(SetWindowsHookExW(WH_CBT, hook, library.get(), 0));
    ASSERT_TRUE(installed.get()) << GetLastError();

    std::wstring program = BesideTests(ORVELIN_PROGRAM_FROM_TESTS);
    STARTUPINFOW start{};
    start.cb = sizeof start;
    PROCESS_INFORMATION started{};
    std::wstring commandLine = L"\"" + program + L"\"";
    ASSERT_TRUE(CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                               &start, &started))
        << "orvelin.exe not started from " << ToUtf8(program) << ": " << GetLastError();
    // Whatever fails below, the program does not outlive the test.
    const RunningProgram running(started);

    // Its windows, as they show within ten seconds: the message box alone, waiting.
    std::vector<TopWindow> shown;
    for (int i = 0; i < 200 && shown.empty(); ++i) {
        Sleep(50);
        shown = WindowsOfProcess(started.dwProcessId);
    }
    Sleep(300);
    shown = WindowsOfProcess(started.dwProcessId);
    installed.reset();
    const bool waiting = WaitForSingleObject(started.hProcess, 0) == WAIT_TIMEOUT;
    ASSERT_EQ(shown.size(), 1u) << (shown.empty() ? "no window" : "more than the message box");
    const TopWindow& box = shown.front();
    EXPECT_EQ(box.className, L"#32770");
    EXPECT_EQ(ToUtf8(box.title), "Orvelin");
    EXPECT_EQ(GetWindow(box.handle, GW_OWNER), nullptr);
    // The text of a message box is its static control 0xFFFF.
    const std::string text = ToUtf8(WindowText(GetDlgItem(box.handle, 0xFFFF)));
    EXPECT_EQ(text, "Orvelin ne peut pas ouvrir sa fenêtre.");
    EXPECT_TRUE(waiting);

    // Read and closed with its button, as a person does.
    HWND ok = GetDlgItem(box.handle, IDOK);
    EXPECT_TRUE(ok);
    PostMessageW(ok, BM_CLICK, 0, 0);
    const DWORD ended = WaitForSingleObject(started.hProcess, 10000);
    ASSERT_EQ(ended, WAIT_OBJECT_0) << "still running 10 s after its box was closed";
    DWORD status = STILL_ACTIVE;
    GetExitCodeProcess(started.hProcess, &status);
    EXPECT_EQ(status, static_cast<DWORD>(kUnbuiltWindowStatus));
    std::printf("orvelin.exe with its main window refused: \"%s\" in a box \"%s\", status %lu\n", text.c_str(),
                ToUtf8(box.title).c_str(), status);
}
