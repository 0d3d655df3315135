#include "built_window.h"

#include "accessible_control.h"
#include "accessible_name.h"
#include "device_context.h"
#include "font_faces.h"
#include "frame_caption.h"
#include "native_text.h"
#include "program_resources.h"
#include "program_texts.h"
#include "text_fit.h"
#include "units.h"

#include <commctrl.h>
#include <uxtheme.h>
#include <windowsx.h>

#include <algorithm>

namespace {

constexpr int kFirstControlId = 100;

// The system's colours are those of the same name in the user's settings.
int SystemColourIndex(SystemColour colour) {
    switch (colour) {
    case SystemColour::Window:
        return COLOR_WINDOW;
    case SystemColour::WindowText:
        return COLOR_WINDOWTEXT;
    case SystemColour::ButtonFace:
        return COLOR_BTNFACE;
    case SystemColour::ButtonText:
        return COLOR_BTNTEXT;
    case SystemColour::HotLight:
        return COLOR_HOTLIGHT;
    }
    return COLOR_BTNFACE;
}

COLORREF ToColorRef(const Colour& colour) {
    if (const Rgb* rgb = std::get_if<Rgb>(&colour)) {
        return RGB(rgb->red, rgb->green, rgb->blue);
    }
    return GetSysColor(SystemColourIndex(std::get<SystemColour>(colour)));
}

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
    if (TakesFocus(control.kind)) {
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
// subclass's data is the window's dpi, which places the caption.
LRESULT CALLBACK PaintFrame(HWND frame, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR dpi) {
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
    const std::wstring caption = WindowText(frame);
    SIZE extent{};
    GetTextExtentPoint32W(dc.Get(), caption.c_str(), static_cast<int>(caption.size()), &extent);
    const int indent = TwipsToPixels(kFrameCaptionIndent, static_cast<int>(dpi));
    const int padding = TwipsToPixels(kFrameCaptionPadding, static_cast<int>(dpi));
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

}  // namespace

BuiltWindow::BuiltWindow(const WindowDescription& description, HWND window, int dpi)
    : description_(description), window_(window), dpi_(dpi) {
    if (std::holds_alternative<Rgb>(description.background)) {
        background_.reset(CreateSolidBrush(ToColorRef(description.background)));
    }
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
        Control built{control, handle, nullptr, nullptr};
        if (std::holds_alternative<Rgb>(control->backColour)) {
            built.back.reset(CreateSolidBrush(ToColorRef(control->backColour)));
        }
        switch (control->kind) {
        case ControlKind::Frame:
            SetWindowSubclass(handle, &PaintFrame, 0, static_cast<DWORD_PTR>(dpi));
            break;
        case ControlKind::PushButton:
            SetWindowSubclass(handle, &NeverDefault, 0, 0);
            // In the described colours, which a theme's button would not show.
            SetWindowTheme(handle, L" ", L" ");
            break;
        case ControlKind::Label:
            if (control->role != ControlRole::None) {
                SetWindowSubclass(handle, &PressAndRelease, 0, 0);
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
        // Not drawn yet: the window is not shown.
        SetFont(controls_.back(), text, false);
    }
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
        if (control.description->kind == ControlKind::Frame) {
            SetWindowSubclass(control.handle, &PaintFrame, 0, static_cast<DWORD_PTR>(dpi));
        }
        SetFont(control, WindowText(control.handle), true);
    }
}

void BuiltWindow::SetText(HWND handle, std::wstring_view text) {
    Control* control = Find(handle);
    if (!control) {
        return;
    }
    // The same text again changes nothing on screen: the results are emptied at every edit.
    if (WindowText(handle) == text) {
        return;
    }
    if (control->description->shrinksToFit) {
        SetFont(*control, text, true);
    }
    SetWindowTextW(handle, std::wstring(text).c_str());
}

HBRUSH BuiltWindow::Colour(HDC dc, HWND handle) const {
    const Control* control = Find(handle);
    if (!control) {
        return nullptr;
    }
    const ControlDescription& described = *control->description;
    SetTextColor(dc, ToColorRef(described.textColour));
    SetBkColor(dc, ToColorRef(described.backColour));
    return BrushOf(described.backColour, control->back);
}

HBRUSH BuiltWindow::BrushOf(const ::Colour& colour, const BrushHandle& fixed) {
    if (fixed) {
        return fixed.get();
    }
    return GetSysColorBrush(SystemColourIndex(std::get<SystemColour>(colour)));
}

void BuiltWindow::PaintBackground(HDC dc) const {
    RECT client{};
    GetClientRect(window_, &client);
    FillRect(dc, &client, BrushOf(description_.background, background_));
    // In containment order, so that a frame inside another is filled over it.
    for (const ControlDescription& described : description_.controls) {
        if (described.kind != ControlKind::Frame) {
            continue;
        }
        const Control* control = Find(Handle(described.name));
        if (control && control->back) {
            const RECT rect = ToRect(ToPixels(description_.InClientArea(described), dpi_));
            FillRect(dc, &rect, control->back.get());
        }
    }
}

void BuiltWindow::DrawPicture(const DRAWITEMSTRUCT& item) const {
    const Control* control = Find(item.hwndItem);
    if (!control) {
        return;
    }
    FillRect(item.hDC, &item.rcItem, BrushOf(control->description->backColour, control->back));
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
