#include "win32/clickable_label.h"

#include "win32/device_context.h"
#include "win32/native_text.h"
#include "win32/toolkit_types.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <string>

namespace {

bool IsPressKey(WPARAM key) { return key == VK_RETURN || key == VK_SPACE; }

}  // namespace

bool ClickableLabel::Subclass(HWND label, bool takesFocus) {
    if (!SetWindowSubclass(label, &ClickableLabel::PressAndRelease, 0, 0)) {
        return false;
    }
    return !takesFocus || SetWindowSubclass(label, &ClickableLabel::PressedByKeys, 0, 0);
}

void ClickableLabel::Click(HWND label) {
    SendMessageW(GetParent(label), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(label), STN_CLICKED),
                 reinterpret_cast<LPARAM>(label));
}

LRESULT CALLBACK ClickableLabel::PressAndRelease(HWND label, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                                 DWORD_PTR) {
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        SetCapture(label);
        return 0;
    case WM_LBUTTONUP:
        if (GetCapture() == label) {
            ReleaseCapture();
            RECT area{};
            GetClientRect(label, &area);
            if (PtInRect(&area, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)})) {
                Click(label);
            }
        }
        return 0;
    default:
        return DefSubclassProc(label, message, wParam, lParam);
    }
}

// Not while the window hides the focus until the keyboard is used.
void ClickableLabel::DrawFocus(HWND label) {
    if (SendMessageW(label, WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS) {
        return;
    }
    const WindowDc dc(label);
    if (!dc.Get()) {
        return;
    }
    const SelectedObject font(dc.Get(), GetWindowFont(label));
    RECT client{};
    GetClientRect(label, &client);
    // Without room for the text the focus is not marked: nothing throws out of a window procedure.
    std::wstring text;
    try {
        text = WindowText(label);
    } catch (...) {
        return;
    }
    SIZE extent{};
    if (!GetTextExtentPoint32W(dc.Get(), text.c_str(), static_cast<int>(text.size()), &extent)) {
        return;
    }
    // On one line, placed as the label places it, one pixel outside the text and within the label, as
    // Windows marks the focus.
    const DWORD type = static_cast<DWORD>(GetWindowLongPtrW(label, GWL_STYLE)) & SS_TYPEMASK;
    const LONG left = type == SS_CENTER  ? (client.right - extent.cx) / 2
                      : type == SS_RIGHT ? client.right - extent.cx
                                         : 0;
    const RECT around{std::max<LONG>(left - 1, 0), 0, std::min<LONG>(left + extent.cx + 1, client.right),
                      std::min<LONG>(extent.cy + 1, client.bottom)};
    DrawFocusRect(dc.Get(), &around);
}

// A key held down repeats only its WM_KEYDOWN: one click for each press.
LRESULT CALLBACK ClickableLabel::PressedByKeys(HWND label, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                               DWORD_PTR) {
    switch (message) {
    case WM_GETDLGCODE: {
        // The dialog manager would turn Enter into IDOK, which presses buttons only. Enter's and Space's
        // key codes are also their characters: their key and character messages all come here.
        const LRESULT code = DefSubclassProc(label, message, wParam, lParam);
        const auto* pending = reinterpret_cast<const MSG*>(lParam);
        return pending && IsPressKey(pending->wParam) ? code | DLGC_WANTMESSAGE : code;
    }
    case WM_KEYDOWN:
        if (IsPressKey(wParam)) {
            if ((lParam & (1 << 30)) == 0 && ToKeyAction(wParam) == KeyAction::Press) {
                Click(label);
            }
            return 0;
        }
        break;
    case WM_LBUTTONDOWN:
        SetFocus(label);
        break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_UPDATEUISTATE:
        InvalidateRect(label, nullptr, TRUE);
        break;
    case WM_PAINT: {
        const LRESULT painted = DefSubclassProc(label, message, wParam, lParam);
        if (GetFocus() == label) {
            DrawFocus(label);
        }
        return painted;
    }
    default:
        break;
    }
    return DefSubclassProc(label, message, wParam, lParam);
}
