#include "win32/native_window.h"

#include "win32/unbuilt_window.h"

#include <utility>

int NativeWindow::openProgramWindows_ = 0;

NativeWindow::~NativeWindow() { DestroyQuietly(); }

void NativeWindow::Uncount() {
    if (counted_) {
        counted_ = false;
        if (--openProgramWindows_ == 0) {
            PostQuitMessage(0);
        }
    }
}

void NativeWindow::DestroyQuietly() {
    if (hwnd_) {
        // The window goes with its object; it no longer reaches the object while it is destroyed.
        HWND window = hwnd_;
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        hwnd_ = nullptr;
        Uncount();
        DestroyWindow(window);
    }
}

bool NativeWindow::Create(const Creation& creation) {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW existing{};
    existing.cbSize = sizeof existing;
    if (GetClassInfoExW(instance, creation.className, &existing)) {
        // A class of that name that is not this program's would make windows that never reach their object.
        if (existing.lpfnWndProc != &NativeWindow::Procedure) {
            return false;
        }
    } else {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = &NativeWindow::Procedure;
        windowClass.hInstance = instance;
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.hbrBackground = creation.background;
        windowClass.hIcon = creation.icon;
        windowClass.hIconSm = creation.smallIcon;
        windowClass.lpszClassName = creation.className;
        if (!RegisterClassExW(&windowClass)) {
            return false;
        }
    }
    role_ = creation.role;
    HWND window = CreateWindowExW(creation.extendedStyle, creation.className, creation.title.c_str(), creation.style,
                                  creation.left, creation.top, creation.width, creation.height, creation.owner, nullptr,
                                  instance, this);
    if (!window || window != hwnd_) {
        if (window) {
            DestroyWindow(window);
        }
        return false;
    }
    return true;
}

LRESULT NativeWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcW(hwnd_, message, wParam, lParam);
}

LRESULT CALLBACK NativeWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // No exception may pass through the system's code that called this. Only memory running out throws
    // here (every failure of the system is a result the handlers look at); a window that cannot be made
    // then fails its creation, and one that cannot go on as described ends the program as one that could
    // not be made does.
    try {
        return Deliver(window, message, wParam, lParam);
    } catch (...) {
        if (message == WM_NCCREATE) {
            return FALSE;
        }
        if (message == WM_CREATE) {
            return -1;
        }
        try {
            ReportUnbuiltWindow();
        } catch (...) {
            PostQuitMessage(kUnbuiltWindowStatus);
        }
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

LRESULT NativeWindow::Deliver(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* created = static_cast<NativeWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(created));
        created->hwnd_ = window;
    }
    auto* self = reinterpret_cast<NativeWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    if (message == WM_CREATE) {
        const LRESULT result = self->HandleMessage(message, wParam, lParam);
        // Counted once it is whole, at the message whose end WM_NCDESTROY is.
        if (result != -1) {
            self->created_ = true;
            if (self->role_ == WindowRole::Program) {
                self->counted_ = true;
                ++openProgramWindows_;
            }
        }
        return result;
    }
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        self->hwnd_ = nullptr;
        const bool created = std::exchange(self->created_, false);
        self->Uncount();
        // Nothing of the object is touched after this: it may be gone.
        if (created) {
            self->Destroyed();
        }
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return self->HandleMessage(message, wParam, lParam);
}
