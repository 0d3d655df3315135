#include "built_window.h"

#include "accessible_control.h"
#include "accessible_name.h"
#include "device_context.h"
#include "font_faces.h"
#include "frame_caption.h"
#include "native_text.h"
#include "program_resources.h"
#include "program_texts.h"
#include "system_scheme.h"
#include "text_fit.h"
#include "units.h"

#include <commctrl.h>
#include <uxtheme.h>
#include <windowsx.h>

#include <algorithm>

namespace {

constexpr int kFirstControlId = 100;

COLORREF ToColorRef(Rgb colour) { return RGB(colour.red, colour.green, colour.blue); }

const wchar_t* ClassOf(ControlKind kind) {
    switch (kind) {
    case ControlKind::EntryBox:
        return L"EDIT";
    case ControlKind::PushButton:
    case ControlKind::Frame:
        return L"BUTTON";
    case ControlKind::ProgressBar:
        return PROGRESS_CLASSW;
    case ControlKind::Label:
    case ControlKind::Picture:
        break;
    }
    return L"STATIC";
}

DWORD StyleOf(const ControlDescription& control) {
    DWORD style = WS_CHILD | WS_VISIBLE;
    if (TakesFocus(control)) {
        style |= WS_TABSTOP;
    }
    const TextAlignment alignment = control.alignment.value_or(TextAlignment::Left);
    switch (control.kind) {
    case ControlKind::Label:
        // Texts are shown as written: an ampersand is no shortcut. A label with a role answers the mouse,
        // for a click or a tooltip.
        style |= SS_NOPREFIX | (control.role == ControlRole::None ? 0 : SS_NOTIFY);
        if (alignment == TextAlignment::Centre) {
            style |= SS_CENTER;
        } else if (alignment == TextAlignment::Right) {
            style |= SS_RIGHT;
        } else {
            style |= control.wraps ? SS_LEFT : SS_LEFTNOWORDWRAP;
        }
        break;
    case ControlKind::EntryBox:
        style |= ES_AUTOHSCROLL | (alignment == TextAlignment::Centre  ? ES_CENTER
                                   : alignment == TextAlignment::Right ? ES_RIGHT
                                                                       : ES_LEFT);
        break;
    case ControlKind::PushButton:
        style |= BS_PUSHBUTTON;
        break;
    case ControlKind::Frame:
        style |= BS_GROUPBOX;
        break;
    case ControlKind::Picture:
        style |= SS_OWNERDRAW;
        break;
    case ControlKind::ProgressBar:
        style |= PBS_SMOOTH;
        break;
    }
    return style;
}

RECT ToRect(const PixelRect& rect) { return {rect.left, rect.top, rect.left + rect.width, rect.top + rect.height}; }

// A frame drawn the same under every theme: an etched border from the middle of its caption down, and
// the caption in the colours its window gives it (a themed group box would draw the theme's). The
// subclass's data is the window's controls, whose dpi of the moment places the caption: they outlive the
// frame, which goes with its window.
LRESULT CALLBACK PaintFrame(HWND frame, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR built) {
    if (message == WM_ERASEBKGND) {
        return 1;  // the window fills the frame's inside
    }
    if (message != WM_PAINT) {
        return DefSubclassProc(frame, message, wParam, lParam);
    }
    const PaintDc dc(frame);
    const SelectedObject font(dc.Get(), GetWindowFont(frame));
    auto brush = reinterpret_cast<HBRUSH>(SendMessageW(
        GetParent(frame), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc.Get()), reinterpret_cast<LPARAM>(frame)));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc.Get(), &metrics);
    RECT border{};
    GetClientRect(frame, &border);
    border.top += metrics.tmHeight / 2;
    DrawEdge(dc.Get(), &border, EDGE_ETCHED, BF_RECT);
    // Without room for its caption's text the frame is drawn bare: nothing throws out of a window procedure.
    std::wstring caption;
    try {
        caption = WindowText(frame);
    } catch (...) {
    }
    SIZE extent{};
    GetTextExtentPoint32W(dc.Get(), caption.c_str(), static_cast<int>(caption.size()), &extent);
    const int dpi = reinterpret_cast<const BuiltWindow*>(built)->Dpi();
    const int indent = TwipsToPixels(kFrameCaptionIndent, dpi);
    const int padding = TwipsToPixels(kFrameCaptionPadding, dpi);
    RECT strip{indent, 0, indent + extent.cx + 2 * padding, metrics.tmHeight};
    FillRect(dc.Get(), &strip, brush);
    SetBkMode(dc.Get(), TRANSPARENT);
    TextOutW(dc.Get(), indent + padding, 0, caption.c_str(), static_cast<int>(caption.size()));
    return 0;
}

// A push button that never becomes the default button: the dialog manager makes a button the default
// when the tab key reaches it, and Enter would then press a button depending on how the focus got
// there. Enter presses the focused button instead (DescribedWindow), and a thick default frame never
// shows.
LRESULT CALLBACK NeverDefault(HWND button, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
    if (message == BM_SETSTYLE && (wParam & BS_TYPEMASK) == BS_DEFPUSHBUTTON) {
        wParam = (wParam & ~static_cast<WPARAM>(BS_TYPEMASK)) | BS_PUSHBUTTON;
    }
    return DefSubclassProc(button, message, wParam, lParam);
}

// A label that answers the mouse is clicked as a button is: pressed on it, then released on it. A
// static control would report its click at the press, and a press that the user drags away and
// releases elsewhere would still count.
LRESULT CALLBACK PressAndRelease(HWND label, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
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
                SendMessageW(GetParent(label), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(label), STN_CLICKED),
                             reinterpret_cast<LPARAM>(label));
            }
        }
        return 0;
    default:
        return DefSubclassProc(label, message, wParam, lParam);
    }
}

bool IsPressKey(WPARAM key) { return key == VK_RETURN || key == VK_SPACE; }

// The dotted rectangle around a label's one line of text, one pixel outside it and within the label, as
// Windows marks the focus; not while the window hides the focus until the keyboard is used.
void DrawLabelFocus(HWND label) {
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
    // On one line, placed as the label places it.
    const DWORD type = static_cast<DWORD>(GetWindowLongPtrW(label, GWL_STYLE)) & SS_TYPEMASK;
    const LONG left = type == SS_CENTER  ? (client.right - extent.cx) / 2
                      : type == SS_RIGHT ? client.right - extent.cx
                                         : 0;
    const RECT around{std::max<LONG>(left - 1, 0), 0, std::min<LONG>(left + extent.cx + 1, client.right),
                      std::min<LONG>(extent.cy + 1, client.bottom)};
    DrawFocusRect(dc.Get(), &around);
}

// A label that takes the focus is pressed as a button is, from the keyboard: Enter or Space clicks it,
// once for each press (a key held down repeats only its WM_KEYDOWN), and it shows the focus. A click
// gives it the focus too, as it does a button.
LRESULT CALLBACK PressedByKeys(HWND label, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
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
            if ((lParam & (1 << 30)) == 0) {
                SendMessageW(GetParent(label), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(label), STN_CLICKED),
                             reinterpret_cast<LPARAM>(label));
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
            DrawLabelFocus(label);
        }
        return painted;
    }
    default:
        break;
    }
    return DefSubclassProc(label, message, wParam, lParam);
}

}  // namespace

BuiltWindow::BuiltWindow(const WindowDescription& description, HWND window, int dpi)
    : description_(description), window_(window), dpi_(dpi) {
    // Created in tab order, so that the tab key follows it (the order of the windows is the dialog
    // manager's tab order) and each label comes right before the box it names, as screen readers expect.
    std::vector<const ControlDescription*> order;
    for (const ControlDescription& control : description.controls) {
        order.push_back(&control);
    }
    std::stable_sort(order.begin(), order.end(), [](const ControlDescription* a, const ControlDescription* b) {
        return a->tabIndex < b->tabIndex;
    });
    for (const ControlDescription* control : order) {
        const std::wstring text =
            ToWide(control->kind == ControlKind::Picture ? control->accessibleName : control->text);
        const RECT rect = ToRect(ToPixels(description.InClientArea(*control), dpi));
        HWND handle = CreateWindowExW(
            control->kind == ControlKind::EntryBox ? WS_EX_CLIENTEDGE : 0, ClassOf(control->kind), text.c_str(),
            StyleOf(*control), rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, window,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(ControlId(description, control->name))),
            GetModuleHandleW(nullptr), nullptr);
        if (!handle) {
            return;
        }
        Control built{control, handle, nullptr, nullptr, {}};
        // Before its own behaviour is given to it, which every message to it passes through (each at the
        // cost of a look-up of the window's properties). Not drawn yet: the window is not shown.
        SetFont(built, text, false);
        // A control whose own behaviour cannot be given to it is a control that cannot be made.
        bool subclassed = true;
        switch (control->kind) {
        case ControlKind::Frame:
            subclassed = SetWindowSubclass(handle, &PaintFrame, 0, reinterpret_cast<DWORD_PTR>(this));
            break;
        case ControlKind::PushButton:
            // In the described colours, which a theme's button would not show.
            SetWindowTheme(handle, L" ", L" ");
            subclassed = SetWindowSubclass(handle, &NeverDefault, 0, 0);
            break;
        case ControlKind::Label:
            if (control->role != ControlRole::None) {
                subclassed = SetWindowSubclass(handle, &PressAndRelease, 0, 0);
            }
            if (subclassed && TakesFocus(*control)) {
                subclassed = SetWindowSubclass(handle, &PressedByKeys, 0, 0);
            }
            break;
        case ControlKind::EntryBox:
            // No limit on the length of a box's text.
            SendMessageW(handle, EM_SETLIMITTEXT, 0, 0);
            // With the sunken edge of its client edge, which a theme would draw as a flat line.
            SetWindowTheme(handle, L" ", L" ");
            break;
        case ControlKind::ProgressBar:
            SendMessageW(handle, PBM_SETRANGE32, 0, kProgressSteps);
            break;
        case ControlKind::Picture:
            // Decoded as the window is built: the About window's picture waits until it opens.
            built.picture = LoadPicture(control->text);
            break;
        default:
            break;
        }
        if (!subclassed) {
            return;
        }
        // What screen readers hear of it where the system would say otherwise; an entry box is named by
        // the label made right before it, by the system itself. Without it the control works all the same.
        const std::wstring name = ToWide(AccessibleName(description, *control));
        if (control->kind != ControlKind::EntryBox && name != text) {
            AccessibleControl::Serve(
                handle, {.name = name,
                         .role = control->kind == ControlKind::ProgressBar   ? ROLE_SYSTEM_PROGRESSBAR
                                 : control->role == ControlRole::MailAddress ? ROLE_SYSTEM_LINK
                                                                             : 0,
                         .valueIsText = control->kind == ControlKind::Label && !control->namedBy.empty(),
                         .defaultAction =
                             control->role == ControlRole::MailAddress ? ToWide(kOpenAddressAction) : std::wstring()});
        }
        controls_.push_back(std::move(built));
    }
    UseScheme(ReadSystemScheme());
    complete_ = true;
}

int BuiltWindow::ControlId(const WindowDescription& description, std::string_view name) {
    for (std::size_t i = 0; i < description.controls.size(); ++i) {
        if (description.controls[i].name == name) {
            return kFirstControlId + static_cast<int>(i);
        }
    }
    return 0;
}

HWND BuiltWindow::Handle(std::string_view name) const {
    for (const Control& control : controls_) {
        if (control.description->name == name) {
            return control.handle;
        }
    }
    return nullptr;
}

HWND BuiltWindow::WithRole(ControlRole role) const {
    for (const Control& control : controls_) {
        if (control.description->role == role) {
            return control.handle;
        }
    }
    return nullptr;
}

const ControlDescription* BuiltWindow::FromId(int id) const {
    const int index = id - kFirstControlId;
    if (index < 0 || index >= static_cast<int>(description_.controls.size())) {
        return nullptr;
    }
    return &description_.controls[static_cast<std::size_t>(index)];
}

BuiltWindow::Control* BuiltWindow::Find(HWND handle) {
    for (Control& control : controls_) {
        if (control.handle == handle) {
            return &control;
        }
    }
    return nullptr;
}

const BuiltWindow::Control* BuiltWindow::Find(HWND handle) const {
    return const_cast<BuiltWindow*>(this)->Find(handle);
}

HFONT BuiltWindow::FontOf(const FontSpec& described, int pixels) {
    for (const Font& font : fonts_) {
        if (font.described == described && font.pixels == pixels) {
            return font.handle.get();
        }
    }
    fonts_.push_back({described, pixels, MakeFont(described, pixels)});
    return fonts_.back().handle.get();
}

void BuiltWindow::SetFont(Control& control, std::wstring_view text, bool redraw) {
    if (!control.description->font) {
        return;
    }
    const FontSpec& described = *control.description->font;
    int pixels = PointsToPixels(described.points, dpi_);
    if (control.description->shrinksToFit && !text.empty()) {
        RECT room{};
        GetClientRect(control.handle, &room);
        const WindowDc dc(control.handle);
        pixels = FittedPixelSize(pixels, [&](int size) {
            const SelectedObject font(dc.Get(), FontOf(described, size));
            SIZE extent{};
            GetTextExtentPoint32W(dc.Get(), text.data(), static_cast<int>(text.size()), &extent);
            TEXTMETRICW metrics{};
            GetTextMetricsW(dc.Get(), &metrics);
            return extent.cx <= room.right && metrics.tmHeight <= room.bottom;
        });
    }
    SendMessageW(control.handle, WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(described, pixels)), redraw);
}

void BuiltWindow::Layout(int dpi) {
    dpi_ = dpi;
    for (Control& control : controls_) {
        const RECT rect = ToRect(ToPixels(description_.InClientArea(*control.description), dpi));
        MoveWindow(control.handle, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, TRUE);
        SetFont(control, WindowText(control.handle), true);
    }
}

void BuiltWindow::SetText(HWND handle, std::wstring_view text) {
    Control* control = Find(handle);
    if (!control) {
        return;
    }
    // The same text again changes nothing on screen: the results are emptied at every edit.
    if (HasWindowText(handle, text)) {
        return;
    }
    if (control->description->shrinksToFit) {
        SetFont(*control, text, true);
    }
    SetWindowTextW(handle, std::wstring(text).c_str());
}

void BuiltWindow::UseScheme(const ColourScheme& scheme) {
    background_ = ResolveBackground(description_, scheme);
    backgroundBrush_.reset(CreateSolidBrush(ToColorRef(background_)));
    for (Control& control : controls_) {
        control.colours = ResolveColours(*control.description, scheme);
        control.back.reset(CreateSolidBrush(ToColorRef(control.colours.back)));
    }
}

HBRUSH BuiltWindow::Colour(HDC dc, HWND handle) const {
    const Control* control = Find(handle);
    if (!control) {
        return nullptr;
    }
    SetTextColor(dc, ToColorRef(control->colours.text));
    SetBkColor(dc, ToColorRef(control->colours.back));
    return BrushOf(dc, control->back, control->colours.back);
}

HBRUSH BuiltWindow::BrushOf(HDC dc, const BrushHandle& brush, Rgb colour) {
    if (brush) {
        return brush.get();
    }
    SetDCBrushColor(dc, ToColorRef(colour));
    return static_cast<HBRUSH>(GetStockObject(DC_BRUSH));
}

void BuiltWindow::PaintBackground(HDC dc) const {
    RECT client{};
    GetClientRect(window_, &client);
    FillRect(dc, &client, BrushOf(dc, backgroundBrush_, background_));
    // In containment order, so that a frame inside another is filled over it.
    for (const ControlDescription& described : description_.controls) {
        if (described.kind != ControlKind::Frame) {
            continue;
        }
        if (const Control* control = Find(Handle(described.name))) {
            const RECT rect = ToRect(ToPixels(description_.InClientArea(described), dpi_));
            FillRect(dc, &rect, BrushOf(dc, control->back, control->colours.back));
        }
    }
}

void BuiltWindow::DrawPicture(const DRAWITEMSTRUCT& item) const {
    const Control* control = Find(item.hwndItem);
    if (!control) {
        return;
    }
    FillRect(item.hDC, &item.rcItem, BrushOf(item.hDC, control->back, control->colours.back));
    if (!control->picture) {
        return;
    }
    BITMAP bitmap{};
    GetObjectW(control->picture.get(), sizeof bitmap, &bitmap);
    const MemoryDc source(item.hDC);
    const SelectedObject picture(source.Get(), control->picture.get());
    const int width = MulDiv(bitmap.bmWidth, dpi_, kBaseDpi);
    const int height = MulDiv(bitmap.bmHeight, dpi_, kBaseDpi);
    if (width == bitmap.bmWidth && height == bitmap.bmHeight) {
        BitBlt(item.hDC, item.rcItem.left, item.rcItem.top, width, height, source.Get(), 0, 0, SRCCOPY);
    } else {
        SetStretchBltMode(item.hDC, HALFTONE);
        StretchBlt(item.hDC, item.rcItem.left, item.rcItem.top, width, height, source.Get(), 0, 0, bitmap.bmWidth,
                   bitmap.bmHeight, SRCCOPY);
    }
}
