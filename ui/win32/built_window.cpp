#include "win32/built_window.h"

#include "forms/accessible_name.h"
#include "forms/program_texts.h"
#include "forms/units.h"
#include "win32/accessible_control.h"
#include "win32/caption_frame.h"
#include "win32/clickable_label.h"
#include "win32/device_context.h"
#include "win32/fitted_text.h"
#include "win32/font_faces.h"
#include "win32/native_text.h"
#include "win32/program_resources.h"
#include "win32/push_button.h"
#include "win32/system_scheme.h"

#include <commctrl.h>
#include <uxtheme.h>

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
            subclassed = CaptionFrame::Subclass(handle, dpi_);
            break;
        case ControlKind::PushButton:
            // In the described colours, which a theme's button would not show; before its own behaviour,
            // so that the theme's change passes through none.
            SetWindowTheme(handle, L" ", L" ");
            subclassed = PushButton::Subclass(handle);
            break;
        case ControlKind::Label:
            // The address alone is clicked, as on every other system. The results answer the mouse only for
            // their tip, which needs no subclass of theirs, and each layer costs every message to them.
            if (control->role == ControlRole::MailAddress) {
                subclassed = ClickableLabel::Subclass(handle, TakesFocus(*control));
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
        // The button that calculates has the focus when the results come, and carries what the program
        // tells screen readers of them as its description (Form1Window::Announce).
        const std::wstring name = ToWide(AccessibleName(description, *control));
        if (control->kind != ControlKind::EntryBox && (name != text || control->role == ControlRole::Calculate)) {
            AccessibleControl::Serve(
                handle, {.name = name,
                         .role = control->kind == ControlKind::ProgressBar   ? ROLE_SYSTEM_PROGRESSBAR
                                 : control->role == ControlRole::MailAddress ? ROLE_SYSTEM_LINK
                                                                             : 0,
                         .valueIsText = control->kind == ControlKind::Label && !control->namedBy.empty(),
                         .defaultAction =
                             control->role == ControlRole::MailAddress ? ToWide(kOpenAddressAction) : std::wstring(),
                         .description = {}});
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
    const int pixels = PointsToPixels(described.points, dpi_);
    if (control.description->shrinksToFit) {
        const auto font = [&](int size) { return FontOf(described, size); };
        SetFittedText(control.handle, text, font, pixels, redraw);
    } else {
        SendMessageW(control.handle, WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(described, pixels)), redraw);
    }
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
    if (control->description->shrinksToFit && control->description->font) {
        SetFont(*control, text, true);
    } else {
        SetWindowTextW(handle, std::wstring(text).c_str());
    }
}

void BuiltWindow::FollowScheme() {
    UseScheme(ReadSystemScheme());
    RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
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
