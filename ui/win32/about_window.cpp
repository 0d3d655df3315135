#include "win32/about_window.h"

#include "forms/about_description.h"
#include "win32/native_text.h"
#include "win32/program_folder.h"

#include <utility>

namespace {

constexpr wchar_t kClassName[] = L"OrvelinAbout";
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

}  // namespace

AboutWindow::AboutWindow(AddressOpener addressOpener, std::function<void()> closed)
    : DescribedWindow(AboutDescription()),
      about_(*this),
      addressOpener_(std::move(addressOpener)),
      closed_(std::move(closed)) {
    CreateDescribed(kClassName, kStyle, nullptr, WindowRole::Program);
}

AboutWindow::~AboutWindow() {
    // Going with its object, not closed by the user: nobody needs telling.
    closed_ = nullptr;
}

void AboutWindow::Close() { DestroyWindow(hwnd_); }

// On behalf of this window, which the shell's windows then belong to.
void AboutWindow::OpenAddress(std::string_view uri) { addressOpener_(hwnd_, ToWide(uri), ProgramFolder()); }

void AboutWindow::OnControl(const ControlDescription& control, int code) {
    if (control.role == ControlRole::CloseWindow && code == BN_CLICKED) {
        about_.CommandOK_Click();
    } else if (control.role == ControlRole::MailAddress && code == STN_CLICKED) {
        about_.Label5_Click();
    }
}

void AboutWindow::Destroyed() {
    if (std::function<void()> closed = std::move(closed_)) {
        closed();
    }
}
