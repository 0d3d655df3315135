#include "win32/form1_window.h"

#include "forms/form1_description.h"
#include "forms/program_identity.h"
#include "forms/units.h"
#include "win32/accessible_control.h"
#include "win32/library_function.h"
#include "win32/message_loop.h"
#include "win32/native_text.h"
#include "win32/push_button.h"
#include "win32/unbuilt_window.h"

#include <commctrl.h>

#include <algorithm>
#include <utility>

namespace {

constexpr wchar_t kClassName[] = L"OrvelinForm1";
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

// One tooltip serves every control it knows: its lines wrap at the widest width they describe, in pixels
// at `dpi`, or not before the screen's edge (-1) when none describes one.
int TipWidth(const std::vector<ControlRole>& tipped, int dpi) {
    int twips = 0;
    for (ControlRole role : tipped) {
        if (const ControlDescription* control = Form1Description().WithRole(role)) {
            twips = std::max(twips, control->tipWidth);
        }
    }
    return twips > 0 ? TwipsToPixels(twips, dpi) : -1;
}

// UI Automation's notification (Windows 10 1709 and later), looked up as the program runs so that it
// still starts on Windows 7. The provider is passed as the IUnknown it starts with, and the enumerations
// by value: NotificationKind_ActionCompleted, NotificationProcessing_ImportantMostRecent.
using HostProviderFromHwnd = HRESULT(WINAPI*)(HWND, IUnknown**);
using RaiseNotificationEvent = HRESULT(WINAPI*)(IUnknown*, int, int, BSTR, BSTR);
using AllocString = BSTR(WINAPI*)(const OLECHAR*);
using FreeString = void(WINAPI*)(BSTR);
constexpr int kActionCompleted = 2;
constexpr int kImportantMostRecent = 1;

// Screen readers that follow UI Automation (Narrator, and NVDA and JAWS on a recent Windows) say the text
// of this event whatever has the focus, and a newer one takes the place of one not yet said. Nothing
// where the system lacks it: MSAA's description has told them too.
void RaiseUiaNotification(HWND window, const std::wstring& text) {
    static const auto hostProvider =
        LibraryFunction<HostProviderFromHwnd>(L"uiautomationcore.dll", "UiaHostProviderFromHwnd");
    static const auto raise =
        LibraryFunction<RaiseNotificationEvent>(L"uiautomationcore.dll", "UiaRaiseNotificationEvent");
    static const auto allocString = LibraryFunction<AllocString>(L"oleaut32.dll", "SysAllocString");
    static const auto freeString = LibraryFunction<FreeString>(L"oleaut32.dll", "SysFreeString");
    if (!hostProvider || !raise || !allocString || !freeString) {
        return;
    }
    IUnknown* provider = nullptr;
    if (FAILED(hostProvider(window, &provider)) || !provider) {
        return;
    }
    BSTR spoken = allocString(text.c_str());
    BSTR activity = allocString(L"Orvelin.Calculation");
    if (spoken && activity) {
        // Nobody to tell when no screen reader listens: the result is of no matter.
        static_cast<void>(raise(provider, kActionCompleted, kImportantMostRecent, spoken, activity));
    }
    freeString(spoken);
    freeString(activity);
    provider->Release();
}

}  // namespace

Form1Window::Form1Window(std::string decimalSeparator, AddressOpener addressOpener, const Clock& clock)
    : DescribedWindow(Form1Description()),
      addressOpener_(std::move(addressOpener)),
      form1_(*this, clock, std::move(decimalSeparator)) {
    // There is no program without it.
    if (!CreateDescribed(kClassName, kStyle, nullptr, WindowRole::Program)) {
        ReportUnbuiltWindow();
    }
}

Form1Window::~Form1Window() {
    progress_.reset();
    about_.reset();
    DestroyQuietly();
}

void Form1Window::Show(int showCommand) {
    ShowWindow(hwnd_, showCommand);
    UpdateWindow(hwnd_);
}

bool Form1Window::OnCreated() {
    // Part of the window, made with it: a tip that could not be shown once there is one to show would end
    // the program with the figures typed.
    tooltip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, hwnd_, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
    if (!tooltip_) {
        return false;
    }
    form1_.Form_Load();
    return true;
}

void Form1Window::OnControl(const ControlDescription& control, int code) {
    if (control.kind == ControlKind::EntryBox && code == EN_CHANGE) {
        ForgetAnnouncement();
        form1_.Text_Change(control.role, ToUtf8(WindowText(Controls().Handle(control.name))));
    } else if (control.role == ControlRole::Calculate && code == BN_CLICKED) {
        form1_.Command1_Click();
    } else if (control.role == ControlRole::OpenAbout && code == BN_CLICKED) {
        form1_.Command2_Click();
    }
}

LRESULT Form1Window::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CLOSE && !form1_.Form_QueryUnload()) {
        return 0;
    }
    const LRESULT result = DescribedWindow::HandleMessage(message, wParam, lParam);
    if (message == WM_DPICHANGED && tooltip_) {
        // The tip's width is described in twips: as many more pixels as the controls have grown.
        SendMessageW(tooltip_, TTM_SETMAXTIPWIDTH, 0, TipWidth(tipped_, Controls().Dpi()));
    }
    return result;
}

void Form1Window::SetText(ControlRole role, std::string_view text) {
    const ControlDescription* described = Form1Description().WithRole(role);
    HWND control = Controls().WithRole(role);
    if (!described || !control) {
        return;
    }
    // A box raises its EN_CHANGE, as typing does, when its text changes; the text it shows already, typed
    // or set, is no change and raises none, as on every system.
    const std::wstring shown = ToWide(text);
    // As the window is made, a result set empty is no change, and no event for a screen reader.
    const bool changed = !HasWindowText(control, shown);
    OwnControls().SetText(control, shown);
    if (described->kind != ControlKind::EntryBox && changed) {
        ForgetAnnouncement();
        // The figure is the result's value to screen readers: one that follows it is told it changed.
        NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, control, OBJID_CLIENT, CHILDID_SELF);
    }
}

void Form1Window::SetTip(ControlRole role, std::string_view tip) {
    HWND control = Controls().WithRole(role);
    const bool known = std::find(tipped_.begin(), tipped_.end(), role) != tipped_.end();
    if (!control || (tip.empty() && !known)) {
        return;
    }
    std::wstring text = ToWide(tip);
    TOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.hwnd = hwnd_;
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    tool.lpszText = text.data();
    if (!known) {
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
        tipped_.push_back(role);
        SendMessageW(tooltip_, TTM_SETMAXTIPWIDTH, 0, TipWidth(tipped_, Controls().Dpi()));
    }
    SendMessageW(tooltip_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
    // A tooltip shows only under the mouse: screen readers have the tip as the control's description.
    AccessibleControl::Describe(control, std::move(text), true);
}

void Form1Window::Announce(std::string_view text) {
    std::wstring spoken = ToWide(text);
    RaiseUiaNotification(hwnd_, spoken);
    // MSAA's screen readers (NVDA, JAWS, Narrator through its proxy) speak what happens to the focused
    // control only: a result's change of value, in a label that never has the focus, goes unsaid. A
    // change of the focused control's description is said, whatever the system's version. The focus
    // is on "Calculer", which has just been used, or coming back to it as the progress window goes.
    HWND focus = GetFocus();
    HWND on = focus && IsChild(hwnd_, focus) && AccessibleControl::Describe(focus, spoken, true)
                  ? focus
                  : Controls().WithRole(ControlRole::Calculate);
    if (on != focus && !AccessibleControl::Describe(on, std::move(spoken), true)) {
        return;
    }
    announcedOn_ = on;
}

void Form1Window::ForgetAnnouncement() {
    // What was told of a calculation goes with its results, and with the next edit, which empties them or
    // finds them empty after a cancel: a screen reader would say it again with the control's name.
    if (announcedOn_) {
        AccessibleControl::Describe(std::exchange(announcedOn_, nullptr), std::wstring(), false);
    }
}

bool Form1Window::ShowProgress() {
    // Disabled while its progress window shows, so that the progress window is modal to it alone.
    EnableWindow(hwnd_, FALSE);
    progress_ = std::make_unique<ProgressWindow>(hwnd_, [this] { form1_.CancelRun(); });
    if (!progress_->Handle()) {
        progress_.reset();
        EnableWindow(hwnd_, TRUE);
        return false;
    }
    BuiltWindow::ShowFocusAsOpened(progress_->Handle(),
                                   PushButton::PressedByPointer(Controls().WithRole(ControlRole::Calculate)));
    return true;
}

void Form1Window::SetProgress(int value) {
    if (progress_) {
        progress_->SetProgress(value);
    }
}

void Form1Window::CloseProgress() {
    // Enabled before its progress window goes, so that the activation comes back to it.
    EnableWindow(hwnd_, TRUE);
    progress_.reset();
}

bool Form1Window::LetEventsThrough() { return PumpMessages(); }

void Form1Window::HideMainWindow() { ShowWindow(hwnd_, SW_HIDE); }

void Form1Window::CloseMainWindow() { DestroyWindow(hwnd_); }

bool Form1Window::CreateAbout() {
    goneAbout_.reset();
    about_ = std::make_unique<AboutWindow>(addressOpener_, [this] { AboutGone(); });
    if (!about_->Handle()) {
        about_.reset();
        return false;
    }
    return true;
}

void Form1Window::AboutGone() {
    goneAbout_ = std::move(about_);
    form1_.About_Unload();
}

void Form1Window::TellUser(std::string_view text) {
    // Owned by this window, which takes no input until the box is closed; the other windows go on.
    MessageBoxW(hwnd_, ToWide(text).c_str(), ToWide(kProgramName).c_str(), MB_OK | MB_ICONWARNING);
}

void Form1Window::RaiseAbout() {
    if (!about_) {
        return;
    }
    HWND about = about_->Handle();
    ShowWindow(about, IsIconic(about) ? SW_RESTORE : SW_SHOW);
    SetForegroundWindow(about);
    BuiltWindow::ShowFocusAsOpened(about, PushButton::PressedByPointer(Controls().WithRole(ControlRole::OpenAbout)));
}
