#pragma once

#include "forms/colour_scheme.h"
#include "forms/units.h"
#include "forms/window_description.h"

#include <QWidget>

#include <utility>
#include <vector>

// A window's controls built from its description: every name, rectangle, font, colour, alignment, text,
// tab stop and pointer comes from there. The window that owns them (a DescribedWindow) lays them out at
// its dpi, has them follow the scheme and its screen's pixel ratio, and wires their events by role.
class BuiltWindow {
public:
    using Control = std::pair<const ControlDescription*, QWidget*>;

    // Builds every control inside `window`, in the description's order of creation, laid out at kBaseDpi.
    BuiltWindow(const WindowDescription& description, QWidget& window);
    BuiltWindow(const BuiltWindow&) = delete;
    BuiltWindow& operator=(const BuiltWindow&) = delete;

    // Places and sizes every control, its font and picture, at `dpi`.
    void Layout(int dpi);
    // Draws the window and its controls again in the user's colours, once the window has taken the new
    // palette in.
    void FollowScheme();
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

    // Sets a control's text; a label's that shrinks to fit in a smaller font only when the whole text
    // would not fit at its own size.
    void SetText(QWidget& control, const QString& text);

private:
    // The window and every control in the colours the scheme resolves to.
    void UseScheme(const ColourScheme& scheme);

    const WindowDescription& description_;
    QWidget& window_;
    std::vector<Control> controls_;
    int dpi_ = kBaseDpi;
};
