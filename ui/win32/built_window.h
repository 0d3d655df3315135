#pragma once

#include "forms/readable_colours.h"
#include "forms/window_description.h"
#include "win32/gdi_handles.h"

#include <windows.h>

#include <string_view>
#include <vector>

// A window's controls built from its description as the system's own controls: every class, style,
// rectangle, font, colour, text and tab stop comes from there, scaled to the window's dpi. The window
// hands its colour, painting and dpi messages here and wires events by role. Whatever it builds behaves
// alike in every window: no push button is ever a default button, and a label with a role is clicked by
// a press and a release on it.
class BuiltWindow {
public:
    // Creates every control as a child of `window`, laid out for `dpi`; stops at the first that cannot
    // be made.
    BuiltWindow(const WindowDescription& description, HWND window, int dpi);
    // Its controls keep its address (a frame reads the dpi there): it stays where it was built.
    BuiltWindow(const BuiltWindow&) = delete;
    BuiltWindow& operator=(const BuiltWindow&) = delete;

    // Whether every control was made.
    bool Complete() const { return complete_; }

    // The control's id in WM_COMMAND: its place in the description, from 100 up, so that no control is
    // taken for the IDOK or IDCANCEL that Enter and Escape send.
    static int ControlId(const WindowDescription& description, std::string_view name);

    const WindowDescription& Description() const { return description_; }
    int Dpi() const { return dpi_; }
    HWND Handle(std::string_view name) const;
    HWND WithRole(ControlRole role) const;
    // The control a WM_COMMAND comes from, or nothing.
    const ControlDescription* FromId(int id) const;

    // Moves, sizes and sets the fonts of every control for a new dpi, and gives a picture the rendering
    // for it.
    void Layout(int dpi);
    // Draws the window and its controls again in the user's colours, once the system says they have
    // changed: the window is built with the system's scheme of the moment.
    void FollowScheme();
    // WM_CTLCOLORSTATIC and WM_CTLCOLOREDIT: the control's text and background colours into `dc`; gives
    // the background brush.
    HBRUSH Colour(HDC dc, HWND control) const;
    // WM_ERASEBKGND: the window's background in its colour, and each frame's inside, which a group box
    // leaves to its window.
    void PaintBackground(HDC dc) const;
    // WM_DRAWITEM of a picture: its picture from the top-left corner, at its size at 96 dpi grown with the
    // window's dpi, on its background colour.
    void DrawPicture(const DRAWITEMSTRUCT& item) const;
    // The focus of a window just opened, as the press that opened it asks: after a key, drawn at once,
    // as a Tab would draw it, so that the user sees where the keyboard goes next; after the pointer, as
    // the system's setting has it from the last input.
    static void ShowFocusAsOpened(HWND window, bool byPointer);
    // Sets a control's text unless it holds it already; a label's that shrinks to fit in a smaller font
    // only when the whole text would not fit at its own size.
    void SetText(HWND control, std::wstring_view text);

private:
    struct Control {
        const ControlDescription* description;
        HWND handle;
        BrushHandle back;  // of colours.back
        BitmapHandle picture;
        ResolvedColours colours;
    };
    struct Font {
        FontSpec described;
        int pixels;
        FontHandle handle;
    };

    // What a control of its kind needs once it is made: its limits, its look and its own behaviour (the
    // subclass of a frame, a button or the address); false when that behaviour cannot be given to it.
    bool SetUpKind(Control& control);
    // Every colour of the window and its controls, and their brushes, for the scheme.
    void UseScheme(const ColourScheme& scheme);
    // The brush made for `colour`, or, when the system could not make it, the device context's own brush
    // in that colour.
    static HBRUSH BrushOf(HDC dc, const BrushHandle& brush, Rgb colour);
    Control* Find(HWND handle);
    const Control* Find(HWND handle) const;
    // One font for each face, size and weight the window uses, kept while the window lives: the controls
    // share them, and a size once made is there again for the next figure that needs it.
    HFONT FontOf(const FontSpec& described, int pixels);
    // The control's described font at the window's dpi; fitted to `text`, which it then shows, where the
    // control shrinks its text to fit.
    void SetFont(Control& control, std::wstring_view text, bool redraw);

    const WindowDescription& description_;
    HWND window_;
    int dpi_;
    bool complete_ = false;
    Rgb background_{};
    BrushHandle backgroundBrush_;
    std::vector<Control> controls_;
    std::vector<Font> fonts_;
};
