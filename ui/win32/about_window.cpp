#include "about_window.h"

#include "about_description.h"
#include "program_identity.h"
#include "program_resources.h"
#include "wide_text.h"

#include <utility>

namespace {

constexpr wchar_t kClassName[] = L"OrvelinAbout";
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

}  // namespace

AboutWindow::AboutWindow(ShellOpen shellOpen, std::function<void()> closed)
    : DescribedWindow(AboutDescription()), shellOpen_(std::move(shellOpen)), closed_(std::move(closed)) {
    CreateDescribed(kClassName, kStyle, nullptr, true);
}

AboutWindow::~AboutWindow() {
    // Going with its object, not closed by the user: nobody needs telling.
    closed_ = nullptr;
}

void AboutWindow::OnControl(const ControlDescription& control, int code) {
    if (control.role == ControlRole::CloseWindow && code == BN_CLICKED) {
        DestroyWindow(hwnd_);
    } else if (control.role == ControlRole::MailAddress && code == STN_CLICKED) {
        Label5_Click();
    }
}

void AboutWindow::Label5_Click() {
    // The address is passed whole, in UTF-16: an address is not always in the ANSI code page.
    const std::wstring target = L"mailto:" + ToWide(kAuthorEmail);
    const std::wstring folder = ExecutableFolder();
    shellOpen_(hwnd_, L"open", target.c_str(), L"", folder.c_str(), SW_SHOWNORMAL);
}

void AboutWindow::Destroyed() {
    // The main window lets go of this object here: nothing of it is touched after.
    if (std::function<void()> closed = std::move(closed_)) {
        closed();
    }
}
