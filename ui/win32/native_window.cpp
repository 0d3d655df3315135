#include "native_window.h"

int NativeWindow::openProgramWindows_ = 0;

NativeWindow::~NativeWindow() { DestroyQuietly(); }

void NativeWindow::DestroyQuietly() {
    if (hwnd_) {
        // The window goes with its object; it no longer reaches the object while it is destroyed.
        HWND window = hwnd_;
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        hwnd_ = nullptr;
        if (programWindow_ && --openProgramWindows_ == 0) {
            PostQuitMessage(0);
        }
        DestroyWindow(window);
    }
}

void NativeWindow::Create(const Creation& creation) {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW existing{};
    existing.cbSize = sizeof existing;
    if (!GetClassInfoExW(instance, creation.className, &existing)) {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = &NativeWindow::Procedure;
        windowClass.hInstance = instance;
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.hbrBackground = creation.background;
        windowClass.lpszClassName = creation.className;
        RegisterClassExW(&windowClass);
    }
    programWindow_ = creation.programWindow;
    CreateWindowExW(creation.extendedStyle, creation.className, creation.title.c_str(), creation.style, creation.left,
                    creation.top, creation.width, creation.height, creation.owner, nullptr, instance, this);
    if (hwnd_ && programWindow_) {
        ++openProgramWindows_;
    }
}

LRESULT NativeWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcW(hwnd_, message, wParam, lParam);
}

LRESULT CALLBACK NativeWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* created = static_cast<NativeWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(created));
        created->hwnd_ = window;
    }
    auto* self = reinterpret_cast<NativeWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        self->hwnd_ = nullptr;
        const bool last = self->programWindow_ && --openProgramWindows_ == 0;
        // Nothing of the object is touched after this: it may be gone.
        self->Destroyed();
        if (last) {
            PostQuitMessage(0);
        }
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return self->HandleMessage(message, wParam, lParam);
}
