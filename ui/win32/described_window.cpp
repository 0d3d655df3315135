#include "win32/described_window.h"

#include "forms/accessible_name.h"
#include "forms/centre_on.h"
#include "forms/move_inside.h"
#include "forms/units.h"
#include "win32/accessible_control.h"
#include "win32/dpi_functions.h"
#include "win32/native_text.h"
#include "win32/program_pictures.h"
#include "win32/toolkit_types.h"

#include <windowsx.h>

DescribedWindow::DescribedWindow(const WindowDescription& description) : description_(description) {}

DescribedWindow::~DescribedWindow() {
    // The window goes before the fonts, brushes and icons its controls are drawn with.
    DestroyQuietly();
}

namespace {

// The window's rectangle around a client area of the described size at the origin, laid out at
// `layoutDpi`, in the frame the system draws at `dpi`.
RECT FrameAround(const WindowDescription& description, DWORD style, DWORD extendedStyle, int dpi, int layoutDpi) {
    RECT frame{0, 0, TwipsToPixels(description.client.width, layoutDpi),
               TwipsToPixels(description.client.height, layoutDpi)};
    AdjustFrameForDpi(frame, style, extendedStyle, dpi);
    return frame;
}

// `frame`, around a client area at the origin, moved to the described place of the client area laid out
// at `layoutDpi`; to `otherwise` where no place is described.
RECT AtDescribedPlace(const WindowDescription& description, const RECT& frame, int layoutDpi, POINT otherwise) {
    POINT place = otherwise;
    if (description.position) {
        place = {TwipsToPixels(description.position->left, layoutDpi) + frame.left,
                 TwipsToPixels(description.position->top, layoutDpi) + frame.top};
    }
    return {place.x, place.y, place.x + frame.right - frame.left, place.y + frame.bottom - frame.top};
}

// The work area of the screen that `onScreen` lies on (the nearest one when none), or nothing where the
// system cannot say.
std::optional<RECT> WorkAreaOf(const RECT& onScreen) {
    HMONITOR monitor = MonitorFromRect(&onScreen, MONITOR_DEFAULTTONEAREST);
    MONITORINFO screen{};
    screen.cbSize = sizeof(screen);
    if (!monitor || !GetMonitorInfoW(monitor, &screen)) {
        return std::nullopt;
    }
    return screen.rcWork;
}

// The dpi the window's inside is laid out at on the screen of `onScreen`, at `dpi`: smaller where the
// window would not fit the work area whole.
int LayoutDpi(const WindowDescription& description, HWND window, int dpi, const RECT& onScreen) {
    const std::optional<RECT> work = WorkAreaOf(onScreen);
    if (!work) {
        return dpi;
    }
    RECT frame{0, 0, 0, 0};
    AdjustFrameForDpi(frame, static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE)),
                      static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE)), dpi);
    return FittingDpi(dpi, description.client.width, description.client.height, frame.right - frame.left,
                      frame.bottom - frame.top,
                      {work->left, work->top, work->right - work->left, work->bottom - work->top});
}

// The frame moved into the work area of its screen (the nearest one when it is on none) by the least
// distance; where the system cannot say what that area is, as it is.
RECT InWorkArea(const RECT& frame) {
    const std::optional<RECT> area = WorkAreaOf(frame);
    if (!area) {
        return frame;
    }
    const RECT& work = *area;
    const PixelRect moved = MoveInside({frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top},
                                       {work.left, work.top, work.right - work.left, work.bottom - work.top});
    return {moved.left, moved.top, moved.left + moved.width, moved.top + moved.height};
}

}  // namespace

bool DescribedWindow::CreateDescribed(const wchar_t* className, DWORD style, HWND owner, WindowRole role) {
    if (description_.resizable) {
        style |= WS_THICKFRAME | WS_MAXIMIZEBOX;
    }
    // Made at its size and place for the system's dpi; WM_CREATE corrects both for the window's own.
    const int dpi = SystemDpi();
    const RECT frame = FrameAround(description_, style, 0, dpi, dpi);
    int left = CW_USEDEFAULT;
    int top = CW_USEDEFAULT;
    if (description_.position) {
        // Made on the screen, and so at the dpi, where it will show.
        const RECT placed = InWorkArea(AtDescribedPlace(description_, frame, dpi, {}));
        left = placed.left;
        top = placed.top;
    }
    const bool made = Create({.className = className,
                              .style = style,
                              .extendedStyle = 0,
                              .title = ToWide(description_.title),
                              .left = left,
                              .top = top,
                              .width = frame.right - frame.left,
                              .height = frame.bottom - frame.top,
                              .owner = owner,
                              .background = nullptr,  // WM_ERASEBKGND paints it, frames included
                              // Given to the class, the icons are there as the window is made, and wine draws them into
                              // its X window once, not once again for each WM_SETICON.
                              .icon = LoadSharedApplicationIcon(SystemMetricForDpi(SM_CXICON, dpi)),
                              .smallIcon = LoadSharedApplicationIcon(SystemMetricForDpi(SM_CXSMICON, dpi)),
                              .role = role});
    if (made) {
        ServeRole();
    }
    return made;
}

RECT DescribedWindow::FrameForDpi(int dpi) const {
    const RECT frame = FrameAround(description_, static_cast<DWORD>(GetWindowLongPtrW(hwnd_, GWL_STYLE)),
                                   static_cast<DWORD>(GetWindowLongPtrW(hwnd_, GWL_EXSTYLE)), dpi, controls_->Dpi());
    RECT now{};
    GetWindowRect(hwnd_, &now);
    return AtDescribedPlace(description_, frame, controls_->Dpi(), {now.left, now.top});
}

void DescribedWindow::FitToDpi(int dpi) {
    const RECT frame = FrameForDpi(dpi);
    RECT now{};
    GetWindowRect(hwnd_, &now);
    if (!EqualRect(&frame, &now)) {
        SetWindowPos(hwnd_, nullptr, frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
    CompleteClientArea(frame);
    // Centred once the window has its final size.
    CentreOnOwner();
    KeepInWorkArea();
}

void DescribedWindow::FitToSuggestion(int dpi, const RECT& suggested) {
    if (controls_->Dpi() == dpi) {
        // The system's rectangle for the new dpi, which keeps the window under the pointer and on its
        // screen, with a frame as thick as the system draws it there.
        SetWindowPos(hwnd_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                     suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
        return;
    }
    // Laid out at a smaller dpi, where the window would not fit: the suggested place alone, and from there
    // the window's own frame for the dpi.
    SetWindowPos(hwnd_, nullptr, suggested.left, suggested.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    FitToDpi(dpi);
}

void DescribedWindow::CompleteClientArea(const RECT& frame) {
    // Where the frame the system draws is not the one it predicts (its caption not scaled yet, say), the
    // client area is what must come out right: the window grows or shrinks by what is missing.
    RECT client{};
    GetClientRect(hwnd_, &client);
    const int missingWidth = TwipsToPixels(description_.client.width, controls_->Dpi()) - client.right;
    const int missingHeight = TwipsToPixels(description_.client.height, controls_->Dpi()) - client.bottom;
    if (missingWidth != 0 || missingHeight != 0) {
        SetWindowPos(hwnd_, nullptr, 0, 0, frame.right - frame.left + missingWidth,
                     frame.bottom - frame.top + missingHeight, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
    }
}

void DescribedWindow::CentreOnOwner() {
    HWND owner = GetWindow(hwnd_, GW_OWNER);
    RECT over{};
    RECT own{};
    if (description_.centredOnOwner && owner && GetWindowRect(owner, &over) && GetWindowRect(hwnd_, &own)) {
        // Frame over frame; where the owner reaches past the work area, the middle of it can be too, and
        // the window is moved in after.
        const PixelRect centred = CentreOn({over.left, over.top, over.right - over.left, over.bottom - over.top},
                                           {own.left, own.top, own.right - own.left, own.bottom - own.top});
        SetWindowPos(hwnd_, nullptr, centred.left, centred.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void DescribedWindow::KeepInWorkArea() {
    RECT now{};
    if (!GetWindowRect(hwnd_, &now)) {
        return;
    }
    const RECT moved = InWorkArea(now);
    if (moved.left != now.left || moved.top != now.top) {
        SetWindowPos(hwnd_, nullptr, moved.left, moved.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void DescribedWindow::SetIcons(int dpi) {
    bigIcon_ = LoadApplicationIcon(SystemMetricForDpi(SM_CXICON, dpi));
    smallIcon_ = LoadApplicationIcon(SystemMetricForDpi(SM_CXSMICON, dpi));
    SendMessageW(hwnd_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(bigIcon_.get()));
    SendMessageW(hwnd_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon_.get()));
}

void DescribedWindow::SetIconPointer(int dpi) {
    for (const ControlDescription& control : description_.controls) {
        if (control.iconPointer) {
            iconPointer_ = MakeIconPointer(dpi);
            break;
        }
    }
}

void DescribedWindow::FollowScheme() {
    if (!controls_) {
        return;
    }
    controls_->FollowScheme();
}

void DescribedWindow::Command(int id, HWND from, UINT code) {
    if (!from) {
        // The dialog manager's keys, which it sends whatever modifiers are held (a Windows dialog presses
        // its default button on Ctrl+Enter too): here they act alone only, as on the address.
        if (id == IDOK && ToKeyAction(VK_RETURN) == KeyAction::Press) {
            PressFocusedButton();
        } else if (id == IDCANCEL && ToKeyAction(VK_ESCAPE) == KeyAction::Cancel) {
            OnDialogKey(id);
        }
    } else if (const ControlDescription* control = controls_->FromId(id)) {
        OnControl(*control, static_cast<int>(code));
    }
}

void DescribedWindow::PressFocusedButton() {
    // Enter, which the dialog manager turns into IDOK since no button is ever a default button.
    HWND focus = GetFocus();
    const ControlDescription* control =
        focus && GetParent(focus) == hwnd_ ? controls_->FromId(GetDlgCtrlID(focus)) : nullptr;
    if (control && control->kind == ControlKind::PushButton && IsWindowEnabled(focus)) {
        SendMessageW(hwnd_, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(focus), BN_CLICKED), reinterpret_cast<LPARAM>(focus));
    }
}

LRESULT DescribedWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE: {
        const int dpi = WindowDpi(hwnd_);
        RECT created{};
        GetWindowRect(hwnd_, &created);
        controls_.emplace(description_, hwnd_, LayoutDpi(description_, hwnd_, dpi, created));
        if (!controls_->Complete()) {
            // The window is destroyed with what it has; its creator finds no window.
            return -1;
        }
        FitToDpi(dpi);
        // The class's icons are for the system's dpi; on a screen of another, its own before it shows.
        if (dpi != SystemDpi()) {
            SetIcons(dpi);
        }
        SetIconPointer(dpi);
        if (const ControlDescription* first = description_.FirstFocus()) {
            focus_ = controls_->Handle(first->name);
        }
        return OnCreated() ? 0 : -1;
    }
    case WM_DPICHANGED: {
        // Laid out again for the new dpi, in the rectangle the system suggests.
        const int dpi = LOWORD(wParam);
        const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
        RECT onScreen{};
        if (suggested) {
            onScreen = *suggested;
        } else {
            GetWindowRect(hwnd_, &onScreen);
        }
        controls_->Layout(LayoutDpi(description_, hwnd_, dpi, onScreen));
        if (suggested) {
            FitToSuggestion(dpi, *suggested);
        } else {
            FitToDpi(dpi);
        }
        SetIcons(dpi);
        SetIconPointer(dpi);
        InvalidateRect(hwnd_, nullptr, TRUE);
        return 0;
    }
    case WM_SYSCOLORCHANGE:
        // The common controls learn of it only from their window.
        for (HWND child = GetWindow(hwnd_, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            SendMessageW(child, WM_SYSCOLORCHANGE, wParam, lParam);
        }
        FollowScheme();
        return 0;
    case WM_SETTINGCHANGE:
        if (wParam == SPI_SETHIGHCONTRAST) {
            FollowScheme();
        }
        break;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
        if (HBRUSH brush = controls_->Colour(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam))) {
            return reinterpret_cast<LRESULT>(brush);
        }
        break;
    case WM_ERASEBKGND:
        controls_->PaintBackground(reinterpret_cast<HDC>(wParam));
        return 1;
    case WM_DRAWITEM: {
        const auto onDrawItem = [this](HWND, const DRAWITEMSTRUCT* item) { controls_->DrawPicture(*item); };
        HANDLE_WM_DRAWITEM(hwnd_, wParam, lParam, onDrawItem);
        return TRUE;
    }
    case WM_SETCURSOR: {
        const ControlDescription* control = controls_->FromId(GetDlgCtrlID(reinterpret_cast<HWND>(wParam)));
        if (control && control->iconPointer && LOWORD(lParam) == HTCLIENT && iconPointer_) {
            SetCursor(iconPointer_.get());
            return TRUE;
        }
        break;
    }
    case WM_COMMAND: {
        const auto onCommand = [this](HWND, int id, HWND from, UINT code) { Command(id, from, code); };
        return HANDLE_WM_COMMAND(hwnd_, wParam, lParam, onCommand);
    }
    case WM_ACTIVATE:
        // The focus goes back where it was when the window is active again.
        if (LOWORD(wParam) == WA_INACTIVE) {
            HWND focus = GetFocus();
            if (focus && IsChild(hwnd_, focus)) {
                focus_ = focus;
            }
        }
        break;
    case WM_SETFOCUS:
        if (focus_) {
            SetFocus(focus_);
        }
        return 0;
    default:
        break;
    }
    return NativeWindow::HandleMessage(message, wParam, lParam);
}

void DescribedWindow::ServeRole() {
    // A dialog's role and title, which screen readers say as it opens with its focused control; the
    // system would say a plain window's title alone. Without it the window works all the same.
    const LONG role = AccessibleControl::RoleOf(AccessibleRoleOf(description_));
    if (role != 0) {
        AccessibleControl::Serve(hwnd_, {.name = ToWide(Spoken(description_.title)),
                                         .role = role,
                                         .valueIsText = false,
                                         .defaultAction = {},
                                         .description = {}});
    }
}
