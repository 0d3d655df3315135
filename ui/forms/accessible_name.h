#pragma once

#include "forms/accessible_role.h"
#include "forms/window_description.h"

#include <string>
#include <string_view>

// A text as screen readers say it: without the blanks at its end, which a label may keep for its look.
std::string_view Spoken(std::string_view text);

// What screen readers say for a control: its own accessible name, else the text of the label that names
// it (an entry box's, a result's, the progress bar's), else its own text; spoken, as above.
std::string AccessibleName(const WindowDescription& window, const ControlDescription& control);

// What screen readers are told the control is: the address a link, which a person opens as one.
AccessibleRole AccessibleRoleOf(const ControlDescription& control);

// What screen readers are told the window is: a dialog where it serves the main window, a window
// otherwise.
AccessibleRole AccessibleRoleOf(const WindowDescription& window);

// The name of the one action screen readers offer on the control, in the program's words; empty: the
// toolkit's own, if it has any.
std::string_view DefaultActionOf(const ControlDescription& control);
