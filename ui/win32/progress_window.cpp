#include "progress_window.h"

#include "program_texts.h"
#include "progress_description.h"

#include <commctrl.h>

namespace {

constexpr wchar_t kClassName[] = L"OrvelinProgress";
constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;

}  // namespace

ProgressWindow::ProgressWindow(HWND owner) : DescribedWindow(ProgressDescription()), owner_(owner) {
    CreateDescribed(kClassName, kStyle, owner, false);
    ShowWindow(hwnd_, SW_SHOW);
}

void ProgressWindow::OnCreated() {
    // Over the middle of the window it belongs to.
    RECT owner{};
    RECT own{};
    GetWindowRect(owner_, &owner);
    GetWindowRect(hwnd_, &own);
    const int width = own.right - own.left;
    const int height = own.bottom - own.top;
    SetWindowPos(hwnd_, nullptr, (owner.left + owner.right - width) / 2, (owner.top + owner.bottom - height) / 2, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void ProgressWindow::SetProgress(double fraction) {
    SendMessageW(Controls().WithRole(ControlRole::Progress), PBM_SETPOS, static_cast<WPARAM>(fraction * kProgressSteps),
                 0);
}

void ProgressWindow::OnControl(const ControlDescription& control, int code) {
    if (control.role == ControlRole::CancelRun && code == BN_CLICKED) {
        cancelled_ = true;
    }
}

void ProgressWindow::OnDialogKey(int id) {
    if (id == IDCANCEL) {
        cancelled_ = true;
    }
}

LRESULT ProgressWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CLOSE) {
        // The calculation ends at its next slice and takes the window away.
        cancelled_ = true;
        return 0;
    }
    return DescribedWindow::HandleMessage(message, wParam, lParam);
}
