#pragma once

#include "forms/colour.h"
#include "forms/control_kind.h"
#include "forms/control_role.h"
#include "forms/font_spec.h"
#include "forms/text_alignment.h"
#include "forms/twips_rect.h"

#include <optional>
#include <string>
#include <string_view>

// One control of a window, with every property a front end needs to build it.
struct ControlDescription {
    std::string_view name{};
    ControlKind kind = ControlKind::Label;
    std::string_view container{};  // the window's name, or a frame's
    std::string text{};            // a picture's is the file name of its picture among the resources
    TwipsRect rect{};
    std::optional<FontSpec> font{};  // nothing: the system's
    // A dialog's colours unless the row names others: entry boxes and pictures are on the window colour.
    Colour textColour = SystemColour::WindowText;
    Colour backColour = SystemColour::ButtonFace;
    std::optional<TextAlignment> alignment{};  // labels and entry boxes only
    bool wraps = false;                        // wrapped at word boundaries within the control
    int tabIndex = 0;
    ControlRole role = ControlRole::None;
    std::string_view namedBy{};    // the label whose text names it to screen readers
    std::string accessibleName{};  // what screen readers say for a control that has no text of its own
    bool shrinksToFit = false;     // set in a smaller size when its text would not fit whole
    bool iconPointer = false;      // the mouse pointer over it is the application icon
    // A label that takes the focus as a button does, shows it, and is clicked with Enter or Space.
    bool takesFocus = false;
    // The widest a line of its tooltip runs before it wraps, in twips; nothing: the toolkit's own width.
    int tipWidth = 0;
};

// What the tab key reaches: entry boxes, buttons and the labels described as taking the focus.
constexpr bool TakesFocus(const ControlDescription& control) {
    return TakesFocus(control.kind) || (control.kind == ControlKind::Label && control.takesFocus);
}

// What answers a click with an action of its own: the address alone, as on every other system. A result
// answers the mouse only with its tip.
constexpr bool IsClicked(const ControlDescription& control) {
    return control.kind == ControlKind::Label && control.role == ControlRole::MailAddress;
}
