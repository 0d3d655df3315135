#include "win32/message_loop.h"

#include "forms/program_identity.h"
#include "forms/program_texts.h"
#include "win32/native_text.h"

#include <windows.h>

#include <utility>

namespace {

void Dispatch(MSG& message) {
    HWND window = message.hwnd ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
    if (!window || !IsDialogMessageW(window, &message)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

void ShowMessageBox(const std::wstring& text) {
    // Over no window: the one that failed is not there, and the others may be going.
    MessageBoxW(nullptr, text.c_str(), ToWide(kProgramName).c_str(), MB_OK | MB_ICONERROR | MB_TASKMODAL);
}

UnbuiltWindowNotice& Notice() {
    static UnbuiltWindowNotice notice = &ShowMessageBox;
    return notice;
}

}  // namespace

int RunMessageLoop() {
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        Dispatch(message);
    }
    return static_cast<int>(message.wParam);
}

bool PumpMessages() {
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(message.wParam));
            return false;
        }
        Dispatch(message);
    }
    return true;
}

void ReportUnbuiltWindow() {
    Notice()(ToWide(kUnbuiltWindowText));
    // After the box: a request to end waiting in the queue would close the box at once.
    PostQuitMessage(kUnbuiltWindowStatus);
}

void SetUnbuiltWindowNotice(UnbuiltWindowNotice notice) {
    Notice() = notice ? std::move(notice) : UnbuiltWindowNotice(&ShowMessageBox);
}
