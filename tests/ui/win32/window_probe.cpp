// Reads the running program's main window from outside, for scripts that drive it with real input:
//     window_probe client          -> the client area's left, top (on the screen), width and height
//     window_probe centre CONTROL  -> the control's centre on the screen
//     window_probe text CONTROL    -> the control's text, in UTF-8
// Waits up to ten seconds for the window. The answer goes to standard output; 1 when there is none.
#include "built_window.h"
#include "form1_description.h"
#include "native_text.h"

#include <windows.h>

#include <cstdio>
#include <string>

namespace {

void Print(const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
}

}  // namespace

int wmain(int argc, wchar_t* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: window_probe client | centre CONTROL | text CONTROL\n");
        return 2;
    }
    HWND form = nullptr;
    for (int tries = 0; tries < 100 && !form; ++tries) {
        form = FindWindowW(L"OrvelinForm1", nullptr);
        if (!form) {
            Sleep(100);
        }
    }
    if (!form) {
        std::fprintf(stderr, "no main window\n");
        return 1;
    }
    const std::wstring what = argv[1];
    if (what == L"client") {
        RECT client{};
        GetClientRect(form, &client);
        POINT corner{0, 0};
        ClientToScreen(form, &corner);
        Print(std::to_string(corner.x) + " " + std::to_string(corner.y) + " " + std::to_string(client.right) + " " +
              std::to_string(client.bottom));
        return 0;
    }
    if (argc < 3) {
        return 2;
    }
    HWND control = GetDlgItem(form, BuiltWindow::ControlId(Form1Description(), ToUtf8(argv[2])));
    if (!control) {
        std::fprintf(stderr, "no such control\n");
        return 1;
    }
    if (what == L"centre") {
        RECT rect{};
        GetWindowRect(control, &rect);
        Print(std::to_string((rect.left + rect.right) / 2) + " " + std::to_string((rect.top + rect.bottom) / 2));
        return 0;
    }
    const int length = static_cast<int>(SendMessageW(control, WM_GETTEXTLENGTH, 0, 0));
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    text.resize(
        static_cast<std::size_t>(SendMessageW(control, WM_GETTEXT, length + 1, reinterpret_cast<LPARAM>(text.data()))));
    Print(ToUtf8(text));
    return 0;
}
