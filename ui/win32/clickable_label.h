#pragma once

#include <windows.h>

// A label that reports a click to its window (WM_COMMAND with STN_CLICKED), as a button does: the left
// button pressed on it and released over it. A static control would report its click at the press, and a
// press that the user drags away and releases elsewhere would still count. One that takes the focus is
// pressed from the keyboard too: Enter or Space click it, once for each press, a click gives it the
// focus, as it does a button, and a dotted rectangle around its text shows the focus.
class ClickableLabel {
public:
    // Makes `label`, a static control of style SS_NOTIFY, such a label, clicked by the keyboard too when
    // `takesFocus`; false when the system refuses.
    static bool Subclass(HWND label, bool takesFocus);

private:
    static LRESULT CALLBACK PressAndRelease(HWND label, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                            DWORD_PTR data);
    static LRESULT CALLBACK PressedByKeys(HWND label, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                          DWORD_PTR data);
    // The dotted rectangle around the label's one line of text.
    static void DrawFocus(HWND label);
    // Tells the label's window of a click.
    static void Click(HWND label);
};
