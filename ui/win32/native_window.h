#pragma once

#include <windows.h>

#include <string>

// Whether a window's closing may end the program: the program ends when the last of its Program windows
// has closed; a Helper window serves another (the progress window its main window) and never counts.
enum class WindowRole { Program, Helper };

// A window of the program and the object it was created for. Every window class has the one window
// procedure below, which hands each message to the object's HandleMessage; the object's pointer is kept
// with the window from WM_NCCREATE on.
class NativeWindow {
public:
    NativeWindow() = default;
    NativeWindow(const NativeWindow&) = delete;
    NativeWindow& operator=(const NativeWindow&) = delete;
    virtual ~NativeWindow();

    // The window while it exists, else nothing: also when it could not be made.
    HWND Handle() const { return hwnd_; }

    // The program's windows that are open; the program ends when the last one closes. A window counts
    // from its successful WM_CREATE to its WM_NCDESTROY, so that one that fails is never counted.
    static int OpenProgramWindows() { return openProgramWindows_; }

protected:
    struct Creation {
        const wchar_t* className;
        DWORD style;
        DWORD extendedStyle;
        std::wstring title;
        int left;
        int top;
        int width;
        int height;
        HWND owner;
        HBRUSH background;
        // The class's icons, for the system's dpi: the system's own to free (LR_SHARED).
        HICON icon;
        HICON smallIcon;
        WindowRole role;
    };

    // Registers the window class on first use and creates the window. False when either fails, and
    // nothing else: the window's owner decides what follows.
    bool Create(const Creation& creation);
    // Destroys the window without telling the object, as the object goes.
    void DestroyQuietly();
    // WM_CREATE returns -1 when the window cannot be completed; the window is destroyed then and its
    // creation fails.
    virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // The last the object hears of a window that was made. It may delete the object.
    virtual void Destroyed() {}

    HWND hwnd_ = nullptr;

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    // The procedure's work, which may throw.
    static LRESULT Deliver(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void Uncount();

    WindowRole role_ = WindowRole::Helper;
    bool created_ = false;  // WM_CREATE went through
    bool counted_ = false;  // among the open program windows
    static int openProgramWindows_;
};
