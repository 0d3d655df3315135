#include "win32/push_button.h"

#include "win32/toolkit_types.h"

#include <commctrl.h>

namespace {

// How the button was last pressed, kept in its window's user data, which the system's button leaves to
// the program.
constexpr LONG_PTR kByKey = 0;
constexpr LONG_PTR kByPointer = 1;

}  // namespace

bool PushButton::Subclass(HWND button) { return SetWindowSubclass(button, &PushButton::NeverDefault, 0, 0); }

bool PushButton::PressedByPointer(HWND button) { return GetWindowLongPtrW(button, GWLP_USERDATA) == kByPointer; }

LRESULT CALLBACK PushButton::NeverDefault(HWND button, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                          DWORD_PTR) {
    // The system's button is pushed by Space with any modifier held: here by Space alone.
    if (message == WM_KEYDOWN && wParam == VK_SPACE && ToKeyAction(wParam) != KeyAction::Press) {
        return 0;
    }
    if (message == BM_SETSTYLE && (wParam & BS_TYPEMASK) == BS_DEFPUSHBUTTON) {
        wParam = (wParam & ~static_cast<WPARAM>(BS_TYPEMASK)) | BS_PUSHBUTTON;
    }
    // Space reaches the button itself; Enter only its question to the dialog manager, which presses the
    // focused button for it (DescribedWindow).
    const auto* key = message == WM_GETDLGCODE ? reinterpret_cast<const MSG*>(lParam) : nullptr;
    const bool byKey = message == WM_KEYDOWN || (key && key->message == WM_KEYDOWN);
    const bool byPointer = message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK;
    if (byKey || byPointer) {
        SetWindowLongPtrW(button, GWLP_USERDATA, byKey ? kByKey : kByPointer);
    }
    return DefSubclassProc(button, message, wParam, lParam);
}
