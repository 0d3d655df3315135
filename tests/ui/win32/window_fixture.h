#pragma once

// What the Windows window tests share: a fresh main window for each test, shown and painted, with a
// recorder in place of the shell, and at its end no window of the program left open. Controls are found
// by name through the description, driven as a person drives them (keys through the program's own
// message loop, the mouse through the system's input) and read back as a person reads them: the text on
// screen, the picture of the whole window, the focus.

#include "behaviour/clock.h"
#include "driven_clock.h"
#include "win32/address_opener.h"
#include "win32/device_context.h"
#include "win32/form1_window.h"
#include "win32/gdi_handles.h"
#include "win32/message_loop.h"
#include "win32/native_text.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// One request to open an address, as the program made it.
struct OpenerCall {
    HWND owner = nullptr;
    std::wstring file;  // the URI
    std::wstring folder;
};

// Handles what is waiting, a few rounds, so that posted messages and paints are through.
inline void Pump() {
    for (int i = 0; i < 5; ++i) {
        PumpMessages();
        Sleep(1);
    }
}

// Takes away a request to end the program, and gives its exit status; nothing when there was none.
inline std::optional<int> TakeQuitRequest() {
    MSG message{};
    if (!PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
        return std::nullopt;
    }
    return static_cast<int>(message.wParam);
}

// The visible top-level windows of this thread, by class.
inline std::vector<std::wstring> VisibleWindows() {
    std::vector<std::wstring> classes;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM found) CALLBACK -> BOOL {
            if (IsWindowVisible(window)) {
                wchar_t name[64] = {};
                GetClassNameW(window, name, 64);
                reinterpret_cast<std::vector<std::wstring>*>(found)->push_back(name);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&classes));
    return classes;
}

// The lParam of a key's release: one stroke, the key was down (bit 30) and goes up (bit 31), which is
// the sign bit of a 32-bit program's LPARAM.
inline const LPARAM kKeyUp = static_cast<LPARAM>(0xC0000001u);

// A key pressed and released on the focused control, handled by the program's message loop.
inline void PressKey(UINT key) {
    HWND focus = GetFocus();
    PostMessageW(focus, WM_KEYDOWN, key, 1);
    PostMessageW(focus, WM_KEYUP, key, kKeyUp);
    Pump();
}

// A key pressed and released through the system's input, as the keyboard sends it, the modifier keys
// `held` pressed before it and released after: the program reads them as it reads a person's, from the
// key state of the message it handles. `keypad`: the keypad's own key of that code (Enter).
inline void TypeKey(UINT key, const std::vector<WORD>& held = {}, bool keypad = false) {
    std::vector<INPUT> inputs;
    const auto add = [&inputs](WORD code, DWORD flags) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = code;
        input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(code, MAPVK_VK_TO_VSC));
        input.ki.dwFlags = flags;
        inputs.push_back(input);
    };
    for (WORD modifier : held) {
        add(modifier, 0);
    }
    const DWORD extended = keypad ? KEYEVENTF_EXTENDEDKEY : 0;
    add(static_cast<WORD>(key), extended);
    add(static_cast<WORD>(key), extended | KEYEVENTF_KEYUP);
    for (auto modifier = held.rbegin(); modifier != held.rend(); ++modifier) {
        add(*modifier, KEYEVENTF_KEYUP);
    }
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    Pump();
}

// The mouse, through the system's input as a person's hand moves it: to a point of the screen, and its
// left button pressed or released there.
inline void MouseTo(POINT screen) {
    SetCursorPos(screen.x, screen.y);
    Pump();
}
inline void MouseButton(bool down) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP;
    SendInput(1, &input, sizeof input);
    Pump();
}
// The centre of a control on the screen.
inline POINT CentreOf(HWND control) {
    RECT rect{};
    GetWindowRect(control, &rect);
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

// The client area of a window as it is on the screen, everything in front of it included, copied once:
// what a person sees of it, children and their backgrounds as drawn together.
class WindowPicture {
public:
    // Drawn afresh first, or (`redraw` false) as the window's own repaints have left it.
    explicit WindowPicture(HWND window, bool redraw = true) {
        if (redraw) {
            RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        }
        Pump();
        RECT client{};
        GetClientRect(window, &client);
        POINT origin{0, 0};
        ClientToScreen(window, &origin);
        width_ = client.right;
        height_ = client.bottom;
        BITMAPINFO format{};
        format.bmiHeader.biSize = sizeof format.bmiHeader;
        format.bmiHeader.biWidth = width_;
        format.bmiHeader.biHeight = -height_;
        format.bmiHeader.biPlanes = 1;
        format.bmiHeader.biBitCount = 32;
        format.bmiHeader.biCompression = BI_RGB;
        const WindowDc screen(nullptr);
        void* bits = nullptr;
        bitmap_.reset(CreateDIBSection(screen.Get(), &format, DIB_RGB_COLORS, &bits, nullptr, 0));
        const MemoryDc memory(screen.Get());
        const SelectedObject selected(memory.Get(), bitmap_.get());
        BitBlt(memory.Get(), 0, 0, width_, height_, screen.Get(), origin.x, origin.y, SRCCOPY);
        GdiFlush();
        pixels_ = static_cast<const DWORD*>(bits);
    }

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Outside the picture: CLR_INVALID.
    COLORREF At(int x, int y) const {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) {
            return CLR_INVALID;
        }
        const DWORD pixel =
            pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
        return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
    }
    // How many pixels of the area have that colour.
    int Count(const RECT& area, COLORREF colour) const {
        int count = 0;
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) {
                count += At(x, y) == colour;
            }
        }
        return count;
    }

private:
    int width_ = 0;
    int height_ = 0;
    BitmapHandle bitmap_;
    const DWORD* pixels_ = nullptr;
};

// A file beside this test's executable, or at a path relative to its folder.
inline std::wstring BesideTests(std::wstring relative) {
    wchar_t own[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameW(nullptr, own, MAX_PATH);
    std::wstring path(own, length);
    path.erase(path.find_last_of(L'\\') + 1);
    for (wchar_t& c : relative) {
        c = c == L'/' ? L'\\' : c;
    }
    return path + relative;
}

// A clock on which each reading is an hour after the last: a long calculation's quiet time is over at
// its first slice, so that its progress window shows at once.
inline const Clock& LeapingClock() {
    static DrivenClock clock(std::chrono::hours(1));
    return clock;
}

// Gives the import entry declared as __imp_FUNCTION the linker's name of the entry: that same name on
// x64; on x86 the name as stdcall decorates it, an underscore before and @ with the size in bytes of
// the arguments after, which C++ cannot spell.
#if defined(__i386__)
#define ORVELIN_IMPORT_ENTRY(function, argumentBytes) __asm__("__imp__" #function "@" #argumentBytes)
#elif defined(__GNUC__)
#define ORVELIN_IMPORT_ENTRY(function, argumentBytes) __asm__("__imp_" #function)
#else
#define ORVELIN_IMPORT_ENTRY(function, argumentBytes)
#endif

// Puts `with` in this executable's import entry `entry`, through which the program calls a function of
// the system's, and gives what was there: a test makes the system refuse that call, then puts it back.
template <typename Function>
Function SwapImport(Function& entry, Function with) {
    DWORD protection = 0;
    VirtualProtect(&entry, sizeof with, PAGE_READWRITE, &protection);
    const Function before = std::exchange(entry, with);
    VirtualProtect(&entry, sizeof with, protection, &protection);
    return before;
}

// A window class of this thread, if one of its windows is visible.
inline HWND VisibleOfClass(const wchar_t* className) {
    HWND window = FindWindowExW(nullptr, nullptr, className, nullptr);
    return window && IsWindowVisible(window) ? window : nullptr;
}

// Acts from inside a running calculation's message handling once the progress window shows: `action`
// runs at each tick of a timer from then on, until it says it is done, or the progress window goes.
class WhenProgressShows {
public:
    using Action = std::function<bool(HWND progress)>;
    explicit WhenProgressShows(Action action) : action_(std::move(action)) {
        current_ = this;
        start_ = std::chrono::steady_clock::now();
        timer_ = SetTimer(nullptr, 0, 20, &WhenProgressShows::Tick);
    }
    ~WhenProgressShows() {
        KillTimer(nullptr, timer_);
        current_ = nullptr;
    }
    WhenProgressShows(const WhenProgressShows&) = delete;
    WhenProgressShows& operator=(const WhenProgressShows&) = delete;

    bool Ran() const { return shown_; }
    // How long after this watch began the progress window showed.
    std::chrono::steady_clock::duration ShownAfter() const { return shownAfter_; }

private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
        WhenProgressShows* self = current_;
        // Not again from within the action's own handling of messages.
        if (!self || self->done_ || self->busy_) {
            return;
        }
        HWND progress = VisibleOfClass(L"OrvelinProgress");
        if (!progress) {
            return;
        }
        if (!self->shown_) {
            self->shown_ = true;
            self->shownAfter_ = std::chrono::steady_clock::now() - self->start_;
        }
        self->busy_ = true;
        self->done_ = self->action_(progress);
        self->busy_ = false;
    }

    Action action_;
    UINT_PTR timer_ = 0;
    bool shown_ = false;
    bool done_ = false;
    bool busy_ = false;
    std::chrono::steady_clock::time_point start_;
    std::chrono::steady_clock::duration shownAfter_{};
    static inline WhenProgressShows* current_ = nullptr;
};

// Sends WM_CLOSE to the progress window if it is still there after `patience`, so that a run that
// should have stopped and did not ends all the same, and says so.
class ProgressWatchdog {
public:
    explicit ProgressWatchdog(UINT patience) {
        current_ = this;
        timer_ = SetTimer(nullptr, 0, patience, &ProgressWatchdog::Tick);
    }
    ~ProgressWatchdog() {
        KillTimer(nullptr, timer_);
        current_ = nullptr;
    }
    ProgressWatchdog(const ProgressWatchdog&) = delete;
    ProgressWatchdog& operator=(const ProgressWatchdog&) = delete;

    bool Fired() const { return fired_; }

private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
        if (current_) {
            if (HWND progress = VisibleOfClass(L"OrvelinProgress")) {
                current_->fired_ = true;
                PostMessageW(progress, WM_CLOSE, 0, 0);
            }
        }
    }

    UINT_PTR timer_ = 0;
    bool fired_ = false;
    static inline ProgressWatchdog* current_ = nullptr;
};

// A run of twelve billion months, the balance growing by one each: far longer than any test waits.
inline constexpr const wchar_t* kEndlessYears = L"1e9";

class Form1Fixture : public testing::Test {
protected:
    explicit Form1Fixture(std::string separator = ",", const Clock& clock = SteadyClock())
        : separator_(std::move(separator)), clock_(clock) {}

    void SetUp() override {
        form_ = std::make_unique<Form1Window>(
            separator_,
            [this](HWND owner, const std::wstring& uri, const std::wstring& folder) {
                calls_.push_back({owner, uri, folder});
            },
            clock_);
        ASSERT_TRUE(form_->Handle());
        form_->Show(SW_SHOWNORMAL);
        SetForegroundWindow(form_->Handle());
        Pump();
    }

    void TearDown() override {
        form_.reset();
        Pump();
        TakeQuitRequest();
        EXPECT_EQ(VisibleWindows(), std::vector<std::wstring>());
        EXPECT_EQ(NativeWindow::OpenProgramWindows(), 0);
    }

    HWND Control(std::string_view name) const { return form_->Controls().Handle(name); }
    std::wstring Shown(std::string_view name) const { return WindowText(Control(name)); }
    // As a program change of the box: it raises the same EN_CHANGE as typing.
    void SetText(std::string_view box, const std::wstring& text) const { SetWindowTextW(Control(box), text.c_str()); }
    void Click(HWND button) const { SendMessageW(button, BM_CLICK, 0, 0); }
    void Click(std::string_view button) const { Click(Control(button)); }
    // Types the text into the box key by key: each character as the message the keyboard sends a box for
    // it, through the program's message loop, which the box handles as it does a person's typing.
    void Type(std::string_view box, const std::wstring& text) const {
        for (const wchar_t character : text) {
            PostMessageW(Control(box), WM_CHAR, character, 1);
        }
        Pump();
    }
    // Empties the four boxes, then types each figure key by key.
    void EnterPlan(const std::wstring& capital, const std::wstring& rate, const std::wstring& payment,
                   const std::wstring& years) const {
        const std::pair<const char*, const std::wstring&> figures[] = {
            {"Text1", capital}, {"Text2", rate}, {"Text3", payment}, {"Text4", years}};
        for (const auto& [box, figure] : figures) {
            SetText(box, L"");
            Type(box, figure);
        }
    }
    AboutWindow* OpenAbout() const {
        Click("Command2");
        Pump();
        return form_->About();
    }

    std::string separator_;
    const Clock& clock_;
    std::unique_ptr<Form1Window> form_;
    std::vector<OpenerCall> calls_;
};
