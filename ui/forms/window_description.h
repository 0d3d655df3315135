#pragma once

#include "forms/control_description.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A window and its controls, in containment order: each control comes after its container, and a
// control created later lies above one created earlier.
struct WindowDescription {
    struct Size {
        int width = 0;
        int height = 0;
    };
    struct Point {
        int left = 0;
        int top = 0;
    };

    std::string_view name{};
    std::string title{};
    Size client{};                    // client area, in twips
    std::optional<Point> position{};  // client area's top-left corner on the screen; nothing: the system's place
    bool centredOnOwner = false;      // opens over the middle of the window it belongs to (see CentreOn)
    bool resizable = false;
    bool dialog = false;             // serves the main window, and is a dialog to screen readers
    std::optional<FontSpec> font{};  // for what has no font of its own, such as a progress window
    Colour background = SystemColour::ButtonFace;
    std::string_view firstFocus{};  // the control with the focus when the window opens; nothing: the first in tab order
    std::vector<ControlDescription> controls{};

    // The control of that name; the program stops when there is none, since the description is fixed.
    const ControlDescription& Control(std::string_view controlName) const;
    // The control with that role, or nothing.
    const ControlDescription* WithRole(ControlRole role) const;
    // The control's rectangle in the window's client area, through every container around it.
    TwipsRect InClientArea(const ControlDescription& control) const;
    // Every control in the order of its tab index, as the controls are made where the order they are made
    // in is the tab key's (Win32's dialog manager): each label right before the box it names, as screen
    // readers expect, and each frame before its contents.
    std::vector<const ControlDescription*> CreationOrder() const;
    // The controls that take the focus, in the order of their tab indexes.
    std::vector<const ControlDescription*> TabOrder() const;
    // Where the focus is when the window first shows: the control named so, or the first of the tab order.
    const ControlDescription* FirstFocus() const;
};
