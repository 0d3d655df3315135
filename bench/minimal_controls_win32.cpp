// The second baseline of the start-up benchmark under wine: what any program with the main window's
// controls pays, whatever it does with them. The same manifest as orvelin.exe (common controls 6, dpi
// awareness), a top-level window of the main window's client size, and its 16 controls with their
// classes, places, texts and tab stops, created plainly before the window is shown: no fonts, colours,
// icons or subclassing, no regional settings read, nothing of the program's own.
#include "forms/form1_description.h"
#include "forms/units.h"

#include <windows.h>

#include <commctrl.h>

#include <string>

namespace {

constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

std::wstring Widened(const std::string& text) {
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
    return wide;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof controls;
    controls.dwICC = ICC_STANDARD_CLASSES;
    InitCommonControlsEx(&controls);

    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = Procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = L"OrvelinMinimalControls";
    RegisterClassW(&windowClass);

    const WindowDescription& form = Form1Description();
    RECT frame{0, 0, TwipsToPixels(form.client.width, kBaseDpi), TwipsToPixels(form.client.height, kBaseDpi)};
    AdjustWindowRect(&frame, kStyle, FALSE);
    HWND window =
        CreateWindowW(windowClass.lpszClassName, L"Minimal", kStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                      frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr, instance, nullptr);
    for (const ControlDescription& control : form.controls) {
        const wchar_t* className = L"STATIC";
        DWORD style = WS_CHILD | WS_VISIBLE;
        DWORD extendedStyle = 0;
        switch (control.kind) {
        case ControlKind::EntryBox:
            className = L"EDIT";
            style |= WS_TABSTOP | ES_AUTOHSCROLL;
            extendedStyle = WS_EX_CLIENTEDGE;
            break;
        case ControlKind::PushButton:
            className = L"BUTTON";
            style |= WS_TABSTOP | BS_PUSHBUTTON;
            break;
        case ControlKind::Frame:
            className = L"BUTTON";
            style |= BS_GROUPBOX;
            break;
        case ControlKind::ProgressBar:
            className = PROGRESS_CLASSW;
            break;
        case ControlKind::Label:
        case ControlKind::Picture:
            break;
        }
        const PixelRect rect = ToPixels(form.InClientArea(control), kBaseDpi);
        CreateWindowExW(extendedStyle, className, Widened(control.text).c_str(), style, rect.left, rect.top, rect.width,
                        rect.height, window, nullptr, instance, nullptr);
    }
    ShowWindow(window, showCommand);
    UpdateWindow(window);

    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (!IsDialogMessageW(window, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return static_cast<int>(message.wParam);
}
