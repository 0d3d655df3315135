#include "built_controls.h"

#include "font_faces.h"
#include "program_resources.h"
#include "program_texts.h"
#include "text_fit.h"
#include "units.h"
#include "wide_text.h"

#include <commctrl.h>

#include <algorithm>

namespace {

constexpr int kFirstControlId = 100;

COLORREF ToColorRef(const Rgb& colour) { return RGB(colour.red, colour.green, colour.blue); }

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

// Where a frame's caption starts on its top edge, and the room around its text.
constexpr int kCaptionLeft = 8;
constexpr int kCaptionMargin = 2;

// A frame drawn the same under every theme: an etched border from the middle of its caption down, and
// the caption in the colours its window gives it (a themed group box would draw the theme's).
LRESULT CALLBACK PaintFrame(HWND frame, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
    if (message == WM_ERASEBKGND) {
        return 1;  // the window fills the frame's inside
    }
    if (message != WM_PAINT) {
        return DefSubclassProc(frame, message, wParam, lParam);
    }
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(frame, &paint);
    const HGDIOBJ previousFont = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(frame, WM_GETFONT, 0, 0)));
    auto brush = reinterpret_cast<HBRUSH>(SendMessageW(GetParent(frame), WM_CTLCOLORSTATIC,
                                                       reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(frame)));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    RECT border{};
    GetClientRect(frame, &border);
    border.top += metrics.tmHeight / 2;
    DrawEdge(dc, &border, EDGE_ETCHED, BF_RECT);
    const std::wstring caption = WindowText(frame);
    SIZE extent{};
    GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &extent);
    RECT strip{kCaptionLeft, 0, kCaptionLeft + extent.cx + 2 * kCaptionMargin, metrics.tmHeight};
    FillRect(dc, &strip, brush);
    SetBkMode(dc, TRANSPARENT);
    TextOutW(dc, kCaptionLeft + kCaptionMargin, 0, caption.c_str(), static_cast<int>(caption.size()));
    SelectObject(dc, previousFont);
    EndPaint(frame, &paint);
    return 0;
}

}  // namespace

BuiltControls::BuiltControls(const WindowDescription& description, HWND window, int dpi)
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
        Control built{control, handle, nullptr, nullptr};
        if (control->backColour) {
            built.back.reset(CreateSolidBrush(ToColorRef(*control->backColour)));
        }
        switch (control->kind) {
        case ControlKind::Frame:
            SetWindowSubclass(handle, &PaintFrame, 0, 0);
            break;
        case ControlKind::EntryBox:
            // No limit on the length of a box's text.
            SendMessageW(handle, EM_SETLIMITTEXT, 0, 0);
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
        controls_.push_back(std::move(built));
        // Not drawn yet: the window is not shown.
        SetFont(controls_.back(), text, false);
    }
}

int BuiltControls::ControlId(const WindowDescription& description, std::string_view name) {
    for (std::size_t i = 0; i < description.controls.size(); ++i) {
        if (description.controls[i].name == name) {
            return kFirstControlId + static_cast<int>(i);
        }
    }
    return 0;
}

HWND BuiltControls::Handle(std::string_view name) const {
    for (const Control& control : controls_) {
        if (control.description->name == name) {
            return control.handle;
        }
    }
    return nullptr;
}

HWND BuiltControls::WithRole(ControlRole role) const {
    for (const Control& control : controls_) {
        if (control.description->role == role) {
            return control.handle;
        }
    }
    return nullptr;
}

const ControlDescription* BuiltControls::FromId(int id) const {
    const int index = id - kFirstControlId;
    if (index < 0 || index >= static_cast<int>(description_.controls.size())) {
        return nullptr;
    }
    return &description_.controls[static_cast<std::size_t>(index)];
}

BuiltControls::Control* BuiltControls::Find(HWND handle) {
    for (Control& control : controls_) {
        if (control.handle == handle) {
            return &control;
        }
    }
    return nullptr;
}

const BuiltControls::Control* BuiltControls::Find(HWND handle) const {
    return const_cast<BuiltControls*>(this)->Find(handle);
}

HFONT BuiltControls::FontOf(const FontSpec& described, int pixels) {
    for (const Font& font : fonts_) {
        if (font.described == described && font.pixels == pixels) {
            return font.handle.get();
        }
    }
    fonts_.push_back({described, pixels, MakeFont(described, pixels)});
    return fonts_.back().handle.get();
}

void BuiltControls::SetFont(Control& control, std::wstring_view text, bool redraw) {
    if (!control.description->font) {
        return;
    }
    const FontSpec& described = *control.description->font;
    int pixels = PointsToPixels(described.points, dpi_);
    if (control.description->shrinksToFit && !text.empty()) {
        RECT room{};
        GetClientRect(control.handle, &room);
        HDC dc = GetDC(control.handle);
        pixels = FittedPixelSize(pixels, [&](int size) {
            const HGDIOBJ previous = SelectObject(dc, FontOf(described, size));
            SIZE extent{};
            GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &extent);
            TEXTMETRICW metrics{};
            GetTextMetricsW(dc, &metrics);
            SelectObject(dc, previous);
            return extent.cx <= room.right && metrics.tmHeight <= room.bottom;
        });
        ReleaseDC(control.handle, dc);
    }
    SendMessageW(control.handle, WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(described, pixels)), redraw);
}

void BuiltControls::Layout(int dpi) {
    dpi_ = dpi;
    for (Control& control : controls_) {
        const RECT rect = ToRect(ToPixels(description_.InClientArea(*control.description), dpi));
        MoveWindow(control.handle, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, TRUE);
        SetFont(control, WindowText(control.handle), true);
    }
}

void BuiltControls::SetText(HWND handle, std::wstring_view text) {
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

HBRUSH BuiltControls::Colour(HDC dc, HWND handle) const {
    const Control* control = Find(handle);
    if (!control) {
        return nullptr;
    }
    const ControlDescription& described = *control->description;
    SetTextColor(dc, described.textColour ? ToColorRef(*described.textColour) : GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(dc, described.backColour ? ToColorRef(*described.backColour) : GetSysColor(COLOR_BTNFACE));
    return control->back ? control->back.get() : GetSysColorBrush(COLOR_BTNFACE);
}

void BuiltControls::PaintBackground(HDC dc) const {
    RECT client{};
    GetClientRect(window_, &client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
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

void BuiltControls::DrawPicture(const DRAWITEMSTRUCT& item) const {
    FillRect(item.hDC, &item.rcItem, GetSysColorBrush(COLOR_WINDOW));
    const Control* control = Find(item.hwndItem);
    if (!control || !control->picture) {
        return;
    }
    BITMAP bitmap{};
    GetObjectW(control->picture.get(), sizeof bitmap, &bitmap);
    HDC source = CreateCompatibleDC(item.hDC);
    const HGDIOBJ previous = SelectObject(source, control->picture.get());
    const int width = MulDiv(bitmap.bmWidth, dpi_, kBaseDpi);
    const int height = MulDiv(bitmap.bmHeight, dpi_, kBaseDpi);
    if (width == bitmap.bmWidth && height == bitmap.bmHeight) {
        BitBlt(item.hDC, item.rcItem.left, item.rcItem.top, width, height, source, 0, 0, SRCCOPY);
    } else {
        SetStretchBltMode(item.hDC, HALFTONE);
        StretchBlt(item.hDC, item.rcItem.left, item.rcItem.top, width, height, source, 0, 0, bitmap.bmWidth,
                   bitmap.bmHeight, SRCCOPY);
    }
    SelectObject(source, previous);
    DeleteDC(source);
}
