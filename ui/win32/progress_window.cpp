#include "win32/progress_window.h"

#include "forms/accessible_name.h"
#include "forms/progress_description.h"
#include "win32/accessible_control.h"
#include "win32/native_text.h"

#include <commctrl.h>

#include <utility>

namespace {

constexpr wchar_t kClassName[] = L"OrvelinProgress";
constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;

}  // namespace

ProgressWindow::ProgressWindow(HWND owner, std::function<void()> cancelRun)
    : DescribedWindow(ProgressDescription()), cancelRun_(std::move(cancelRun)) {
    if (CreateDescribed(kClassName, kStyle, owner, WindowRole::Helper)) {
        // Its text is what the window is for: a screen reader says it with the dialog's title and its
        // focused control, "Annuler", as the window opens.
        const WindowDescription& described = ProgressDescription();
        AccessibleControl::Describe(
            hwnd_, ToWide(AccessibleName(described, *described.WithRole(ControlRole::Progress))), false);
        ShowWindow(hwnd_, SW_SHOW);
    }
}

void ProgressWindow::SetProgress(int value) {
    SendMessageW(Controls().WithRole(ControlRole::Progress), PBM_SETPOS, static_cast<WPARAM>(value), 0);
}

void ProgressWindow::OnControl(const ControlDescription& control, int code) {
    if (control.role == ControlRole::CancelRun && code == BN_CLICKED) {
        cancelRun_();
    }
}

void ProgressWindow::OnDialogKey(int id) {
    if (id == IDCANCEL) {
        cancelRun_();
    }
}

LRESULT ProgressWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CLOSE) {
        // The calculation ends at its next slice and takes the window away.
        cancelRun_();
        return 0;
    }
    return DescribedWindow::HandleMessage(message, wParam, lParam);
}
