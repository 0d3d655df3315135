#include "win32/push_button.h"

#include <commctrl.h>

bool PushButton::Subclass(HWND button) { return SetWindowSubclass(button, &PushButton::NeverDefault, 0, 0); }

LRESULT CALLBACK PushButton::NeverDefault(HWND button, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                          DWORD_PTR) {
    if (message == BM_SETSTYLE && (wParam & BS_TYPEMASK) == BS_DEFPUSHBUTTON) {
        wParam = (wParam & ~static_cast<WPARAM>(BS_TYPEMASK)) | BS_PUSHBUTTON;
    }
    return DefSubclassProc(button, message, wParam, lParam);
}
