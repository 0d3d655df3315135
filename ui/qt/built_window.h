#pragma once

#include "forms/colour_scheme.h"
#include "forms/units.h"
#include "forms/window_description.h"

#include <QWidget>

#include <utility>
#include <vector>

class QEvent;

// A window's controls built from its description: every name, rectangle, font, colour, alignment, text,
// tab stop and pointer comes from there. The window that owns them wires their events by role, and, after
// each change of the scheme, calls FollowScheme; one with a picture calls FollowPixelRatio as it shows
// and when it moves to another screen.
class BuiltWindow {
public:
    using Control = std::pair<const ControlDescription*, QWidget*>;

    // Sets the window's own values and builds every control inside it.
    BuiltWindow(const WindowDescription& description, QWidget& window);
    BuiltWindow(const BuiltWindow&) = delete;
    BuiltWindow& operator=(const BuiltWindow&) = delete;

    // Whether the event says that the application's palette has changed: the desktop's scheme switched
    // while the window is open. Asked before the window handles the event, since the window may be
    // gone after it (a deferred deletion).
    static bool ChangesScheme(const QEvent& event);
    // Makes a top-level window's own window on the screen unless it has one, and says whether it has one:
    // Qt goes on without it when the window system refuses it, and the window then never shows.
    static bool MadeOnScreen(QWidget& window);
    // Draws the window again in the user's colours, once the window has taken the new palette in.
    void FollowScheme();
    // Whether the window may have another device pixel ratio after the event: it is shown, on the screen
    // it is made on, or it has moved to another screen.
    static bool ChangesPixelRatio(const QEvent& event);
    // Gives each picture the rendering for the window's device pixel ratio, where that has changed.
    void FollowPixelRatio();

    const std::vector<Control>& Controls() const { return controls_; }
    // The dpi the window is laid out at, in Qt's own pixels: kBaseDpi, or less where the window would
    // not fit its work area at the user's scale.
    int Dpi() const { return dpi_; }
    QWidget* WithRole(ControlRole role) const;
    template <typename T>
    T* WithRole(ControlRole role) const {
        return qobject_cast<T*>(WithRole(role));
    }

    // The focus of a window just opened, as the press that opened it asks: after a key, drawn at once,
    // as a Tab would draw it, so that the user sees where the keyboard goes next; after the pointer, as
    // the style shows it, which is after the keyboard is first used in the window. Once the window shows,
    // since Qt forgets the keyboard's use as a window shows.
    static void ShowFocusAsOpened(QWidget& window, bool byPointer);

    // Sets a label's text, in a smaller font only when the whole text would not fit at its own size.
    void SetText(QWidget& control, const QString& text);

private:
    // Sizes the window, and places and sizes every control, its font and picture, at `dpi`.
    void Layout(int dpi);
    // The window and every control in the colours the scheme resolves to.
    void UseScheme(const ColourScheme& scheme);

    const WindowDescription& description_;
    QWidget& window_;
    std::vector<Control> controls_;
    int dpi_ = kBaseDpi;
};
