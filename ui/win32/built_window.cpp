#include "win32/built_window.h"

#include "forms/accessible_name.h"
#include "forms/program_texts.h"
#include "forms/progress_description.h"
#include "forms/units.h"
#include "win32/accessible_control.h"
#include "win32/caption_frame.h"
#include "win32/clickable_label.h"
#include "win32/device_context.h"
#include "win32/entry_box.h"
#include "win32/fitted_text.h"
#include "win32/font_faces.h"
#include "win32/native_text.h"
#include "win32/program_pictures.h"
#include "win32/push_button.h"
#include "win32/system_scheme.h"
#include "win32/toolkit_types.h"

#include <commctrl.h>
#include <uxtheme.h>

#include <cstdint>

namespace {

constexpr int kFirstControlId = 100;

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

// The text the control is made with: a picture's is what screen readers say of it.
std::wstring CreationText(const ControlDescription& control) {
    return ToWide(control.kind == ControlKind::Picture ? control.accessibleName : control.text);
}

HWND CreateControl(const WindowDescription& description, const ControlDescription& control, const std::wstring& text,
                   HWND window, int dpi) {
    const PixelRect rect = ToPixels(description.InClientArea(control), dpi);
    return CreateWindowExW(
        control.kind == ControlKind::EntryBox ? WS_EX_CLIENTEDGE : 0, ClassOf(control.kind), text.c_str(),
        StyleOf(control), rect.left, rect.top, rect.width, rect.height, window,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(BuiltWindow::ControlId(description, control.name))),
        GetModuleHandleW(nullptr), nullptr);
}

// What screen readers hear of the control where the system would say otherwise; an entry box is named by
// the label made right before it, by the system itself. Without it the control works all the same. The
// button that calculates has the focus when the results come, and carries what the program tells screen
// readers of them as its description (Form1Window::Announce).
void ServeScreenReaders(const WindowDescription& description, const ControlDescription& control, HWND handle,
                        const std::wstring& text) {
    const std::wstring name = ToWide(AccessibleName(description, control));
    if (control.kind == ControlKind::EntryBox || (name == text && control.role != ControlRole::Calculate)) {
        return;
    }
    AccessibleControl::Serve(handle, {.name = name,
                                      .role = AccessibleControl::RoleOf(AccessibleRoleOf(control)),
                                      .valueIsText = control.kind == ControlKind::Label && !control.namedBy.empty(),
                                      .defaultAction = ToWide(DefaultActionOf(control)),
                                      .description = {}});
}

}  // namespace

BuiltWindow::BuiltWindow(const WindowDescription& description, HWND window, int dpi)
    : description_(description), window_(window), dpi_(dpi) {
    for (const ControlDescription* control : description.CreationOrder()) {
        const std::wstring text = CreationText(*control);
        HWND handle = CreateControl(description, *control, text, window, dpi);
        if (!handle) {
            return;
        }
        Control built{control, handle, nullptr, nullptr, {}};
        // Before its own behaviour is given to it, which every message to it passes through (each at the
        // cost of a look-up of the window's properties). Not drawn yet: the window is not shown.
        SetFont(built, text, false);
        // A control whose own behaviour cannot be given to it is a control that cannot be made.
        if (!SetUpKind(built)) {
            return;
        }
        ServeScreenReaders(description, *control, handle, text);
        controls_.push_back(std::move(built));
    }
    UseScheme(ReadSystemScheme());
    complete_ = true;
}

bool BuiltWindow::SetUpKind(Control& control) {
    HWND handle = control.handle;
    switch (control.description->kind) {
    case ControlKind::Frame:
        return CaptionFrame::Subclass(handle, dpi_);
    case ControlKind::PushButton:
        // In the described colours, which a theme's button would not show; before its own behaviour,
        // so that the theme's change passes through none.
        SetWindowTheme(handle, L" ", L" ");
        return PushButton::Subclass(handle);
    case ControlKind::Label:
        // The results answer the mouse only for their tip, which needs no subclass of theirs, and each
        // layer costs every message to them.
        if (IsClicked(*control.description)) {
            return ClickableLabel::Subclass(handle, TakesFocus(*control.description));
        }
        return true;
    case ControlKind::EntryBox:
        // No limit on the length of a box's text.
        SendMessageW(handle, EM_SETLIMITTEXT, 0, 0);
        // With the sunken edge of its client edge, which a theme would draw as a flat line.
        SetWindowTheme(handle, L" ", L" ");
        return EntryBox::Subclass(handle);
    case ControlKind::ProgressBar:
        SendMessageW(handle, PBM_SETRANGE32, 0, kProgressSteps);
        // In the colours the program gives its track and fill, which a theme's bar would not show.
        SetWindowTheme(handle, L" ", L" ");
        return true;
    case ControlKind::Picture:
        // Decoded as the window is built: the About window's picture waits until it opens.
        control.picture = LoadPicture(control.description->text, dpi_);
        return true;
    }
    return true;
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
        // Before it is moved, which draws it again.
        if (control.description->kind == ControlKind::Picture) {
            control.picture = LoadPicture(control.description->text, dpi);
        }
        const PixelRect rect = ToPixels(description_.InClientArea(*control.description), dpi);
        MoveWindow(control.handle, rect.left, rect.top, rect.width, rect.height, TRUE);
        SetFont(control, WindowText(control.handle), true);
    }
}

void BuiltWindow::ShowFocusAsOpened(HWND window, bool byPointer) {
    // To a top-level window, which hands the new state to every control inside it.
    SendMessageW(window, WM_CHANGEUISTATE, MAKEWPARAM(byPointer ? UIS_INITIALIZE : UIS_CLEAR, UISF_HIDEFOCUS), 0);
}

void BuiltWindow::SetText(HWND handle, std::wstring_view text) {
    Control* control = Find(handle);
    if (!control) {
        return;
    }
    // The same text again changes nothing on screen: the results are emptied at every edit. A label keeps
    // its text where the system does; an entry box keeps what is typed into it in its own buffer, which
    // only its WM_GETTEXT reads.
    const bool holds =
        control->description->kind == ControlKind::EntryBox ? WindowText(handle) == text : HasWindowText(handle, text);
    if (holds) {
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
    for (const Control& control : controls_) {
        // What stands around it: its frame's inside, or the window.
        const Control* container = Find(Handle(control.description->container));
        const Rgb around = container ? container->colours.back : background_;
        if (control.description->kind == ControlKind::EntryBox) {
            // From the shadow the system draws the outside of a sunken edge in.
            const COLORREF shadow = GetSysColor(COLOR_3DSHADOW);
            EntryBox::SetEdge(control.handle, ToColorRef(ResolveEdge({static_cast<std::uint8_t>(GetRValue(shadow)),
                                                                      static_cast<std::uint8_t>(GetGValue(shadow)),
                                                                      static_cast<std::uint8_t>(GetBValue(shadow))},
                                                                     control.colours.back, around)));
        }
        if (control.description->kind != ControlKind::ProgressBar) {
            continue;
        }
        // Its fill from the system's highlight, as the system draws a bar.
        const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
        const ProgressColours bar = ResolveProgressColours(
            control.colours.back,
            {static_cast<std::uint8_t>(GetRValue(highlight)), static_cast<std::uint8_t>(GetGValue(highlight)),
             static_cast<std::uint8_t>(GetBValue(highlight))},
            around);
        SendMessageW(control.handle, PBM_SETBKCOLOR, 0, static_cast<LPARAM>(ToColorRef(bar.track)));
        SendMessageW(control.handle, PBM_SETBARCOLOR, 0, static_cast<LPARAM>(ToColorRef(bar.fill)));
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
    // Loaded for the window's dpi at the size it is drawn at: copied pixel for pixel.
    BITMAP bitmap{};
    GetObjectW(control->picture.get(), sizeof bitmap, &bitmap);
    const MemoryDc source(item.hDC);
    const SelectedObject picture(source.Get(), control->picture.get());
    BitBlt(item.hDC, item.rcItem.left, item.rcItem.top, bitmap.bmWidth, bitmap.bmHeight, source.Get(), 0, 0, SRCCOPY);
}
