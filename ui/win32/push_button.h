#pragma once

#include <windows.h>

// A push button that never becomes the default button: the dialog manager makes a button the default
// when the tab key reaches it, and Enter would then press a button depending on how the focus got there.
// Enter presses the focused button instead (DescribedWindow), as Space does, and a thick default frame
// never shows.
class PushButton {
public:
    // Makes `button`, a BUTTON of style BS_PUSHBUTTON, such a button; false when the system refuses.
    static bool Subclass(HWND button);

private:
    static LRESULT CALLBACK NeverDefault(HWND button, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                         DWORD_PTR data);
};
