#include "form1_window.h"

#include "form1_description.h"
#include "message_loop.h"
#include "program_texts.h"
#include "progress_window.h"
#include "wide_text.h"

#include <commctrl.h>

#include <chrono>
#include <utility>

namespace {

constexpr wchar_t kClassName[] = L"OrvelinForm1";
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

}  // namespace

Form1Window::Form1Window(std::string decimalSeparator, ShellOpen shellOpen)
    : DescribedWindow(Form1Description()), plan_(std::move(decimalSeparator)), shellOpen_(std::move(shellOpen)) {
    CreateDescribed(kClassName, kStyle, nullptr, true);
}

Form1Window::~Form1Window() {
    about_.reset();
    DestroyQuietly();
}

void Form1Window::Show(int showCommand) {
    ShowWindow(hwnd_, showCommand);
    UpdateWindow(hwnd_);
}

void Form1Window::OnCreated() { Form_Load(); }

void Form1Window::Form_Load() {
    for (const ControlDescription& control : Form1Description().controls) {
        // Raises the box's EN_CHANGE, as typing does; the boxes are made empty, so at the start there is
        // nothing to change.
        if (HWND box = Controls().Handle(control.name); FedBox(control.role) && GetWindowTextLengthW(box) > 0) {
            SetWindowTextW(box, L"");
        }
    }
    plan_.ResetPlan();
    ShowResults();
}

void Form1Window::OnControl(const ControlDescription& control, int code) {
    if (const std::optional<PlanBox> box = FedBox(control.role); box && code == EN_CHANGE) {
        Text_Change(*box, Controls().Handle(control.name));
    } else if (control.role == ControlRole::Calculate && code == BN_CLICKED) {
        Command1_Click();
    } else if (control.role == ControlRole::OpenAbout && code == BN_CLICKED) {
        Command2_Click();
    }
}

void Form1Window::Text_Change(PlanBox box, HWND control) {
    plan_.OnTextChanged(box, ToUtf8(WindowText(control)));
    ShowResults();
}

void Form1Window::ShowResults() {
    const bool overflow = plan_.Overflow();
    HWND amount = Controls().WithRole(ControlRole::FinalAmount);
    OwnControls().SetText(amount, ToWide(overflow ? std::string(kOverflowText) : plan_.FinalAmountText()));
    OwnControls().SetText(Controls().WithRole(ControlRole::Interest), ToWide(plan_.InterestText()));
    if (!overflow && !tooltip_) {
        return;
    }
    TOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.hwnd = hwnd_;
    tool.uId = reinterpret_cast<UINT_PTR>(amount);
    if (!tooltip_) {
        // The overflow message's tooltip, over the final amount, made the first time it has something to say.
        tooltip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                                   CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, hwnd_, nullptr,
                                   GetModuleHandleW(nullptr), nullptr);
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.lpszText = tip_.data();
        SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
        // Wrapped within twice the width of the figure it explains.
        RECT figure{};
        GetWindowRect(amount, &figure);
        SendMessageW(tooltip_, TTM_SETMAXTIPWIDTH, 0, 2 * (figure.right - figure.left));
    }
    tip_ = overflow ? ToWide(kOverflowTip) : std::wstring();
    tool.lpszText = tip_.data();
    SendMessageW(tooltip_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
}

void Form1Window::Command1_Click() {
    if (calculating_) {
        return;
    }
    calculating_ = true;
    closing_ = false;
    const auto start = std::chrono::steady_clock::now();
    std::unique_ptr<ProgressWindow> progress;
    // A short plan runs straight through. A long one first stays quiet for a moment, then shows the
    // progress window, modal to this window only, and lets messages through between slices, so that the
    // About window stays usable and the run can be cancelled or this window closed.
    plan_.CalculatePlan([&](double fraction) {
        if (!progress) {
            if (std::chrono::steady_clock::now() - start < kQuietTime) {
                return true;
            }
            progress = std::make_unique<ProgressWindow>(hwnd_);
            EnableWindow(hwnd_, FALSE);
        }
        progress->SetProgress(fraction);
        PumpMessages();
        return !progress->Cancelled() && !closing_;
    });
    if (progress) {
        // Enabled before its progress window goes, so that activation comes back here.
        EnableWindow(hwnd_, TRUE);
        progress.reset();
    }
    calculating_ = false;
    if (closing_) {
        DestroyWindow(hwnd_);
        return;
    }
    ShowResults();
}

void Form1Window::Command2_Click() {
    if (!about_) {
        about_ = std::make_unique<AboutWindow>(shellOpen_, [this] { about_.reset(); });
    }
    HWND about = about_->Handle();
    ShowWindow(about, IsIconic(about) ? SW_RESTORE : SW_SHOW);
    SetForegroundWindow(about);
}

LRESULT Form1Window::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CLOSE && calculating_) {
        // A calculation in progress ends at its next slice and takes the window with it; the window goes
        // out of sight at once.
        closing_ = true;
        ShowWindow(hwnd_, SW_HIDE);
        return 0;
    }
    return DescribedWindow::HandleMessage(message, wParam, lParam);
}
