// Reads the running program's main window from outside, for scripts that drive it with real input:
//     window_probe client          -> the client area's left, top (on the screen), width and height
//     window_probe centre CONTROL  -> the control's centre on the screen
//     window_probe text CONTROL    -> the control's text, in UTF-8
//     window_probe heard CONTROL   -> what a screen reader hears of it through MSAA, from this other
//                                     process: its name, a tab, its value, in UTF-8
// Waits up to ten seconds for the window. The answer goes to standard output; 1 when there is none.
#include "forms/form1_description.h"
#include "win32/built_window.h"
#include "win32/native_text.h"

#include <windows.h>

#include <oleacc.h>

#include <cstdio>
#include <string>

namespace {

void Print(const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
}

std::wstring Taken(BSTR text) {
    std::wstring kept = text ? std::wstring(text, SysStringLen(text)) : std::wstring();
    SysFreeString(text);
    return kept;
}

// The control's name and value as a screen reader asks for them, across the process boundary.
int PrintHeard(HWND control) {
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {
        std::fprintf(stderr, "no COM\n");
        return 1;
    }
    IAccessible* accessible = nullptr;
    // The interface's id from its declaration: oleacc's import library would give a thunk's address.
    if (FAILED(AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&accessible)))) {
        std::fprintf(stderr, "no accessible object\n");
        return 1;
    }
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    BSTR value = nullptr;
    const std::wstring heardName = accessible->get_accName(self, &name) == S_OK ? Taken(name) : std::wstring();
    const std::wstring heardValue = accessible->get_accValue(self, &value) == S_OK ? Taken(value) : std::wstring();
    accessible->Release();
    Print(ToUtf8(heardName) + "\t" + ToUtf8(heardValue));
    return 0;
}

}  // namespace

int wmain(int argc, wchar_t* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: window_probe client | centre CONTROL | text CONTROL | heard CONTROL\n");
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
    if (what == L"heard") {
        return PrintHeard(control);
    }
    const int length = static_cast<int>(SendMessageW(control, WM_GETTEXTLENGTH, 0, 0));
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        SendMessageW(control, WM_GETTEXT, static_cast<WPARAM>(length) + 1, reinterpret_cast<LPARAM>(text.data()))));
    Print(ToUtf8(text));
    return 0;
}
