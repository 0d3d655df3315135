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
    // Whether it was last pressed with the pointer (a mouse, a pen, a finger) rather than a key; not
    // before its first press. A window it opens shows the focus of its control at once after a key.
    static bool PressedByPointer(HWND button);

private:
    static LRESULT CALLBACK NeverDefault(HWND button, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                         DWORD_PTR data);
};
