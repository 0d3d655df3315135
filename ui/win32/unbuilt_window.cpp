#include "win32/unbuilt_window.h"

#include "forms/program_identity.h"
#include "win32/native_text.h"

#include <windows.h>

#include <utility>

namespace {

void ShowMessageBox(const std::wstring& text) {
    // Over no window: the one that failed is not there, and the others may be going.
    MessageBoxW(nullptr, text.c_str(), ToWide(kProgramName).c_str(), MB_OK | MB_ICONERROR | MB_TASKMODAL);
}

UnbuiltWindowNotice& Notice() {
    static UnbuiltWindowNotice notice = &ShowMessageBox;
    return notice;
}

}  // namespace

void ReportUnbuiltWindow() {
    Notice()(ToWide(kUnbuiltWindowText));
    // After the box: a request to end waiting in the queue would close the box at once.
    PostQuitMessage(kUnbuiltWindowStatus);
}

void SetUnbuiltWindowNotice(UnbuiltWindowNotice notice) {
    Notice() = notice ? std::move(notice) : UnbuiltWindowNotice(&ShowMessageBox);
}
