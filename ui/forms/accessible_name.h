#pragma once

#include "forms/window_description.h"

#include <string>
#include <string_view>

// A text as screen readers say it: without the blanks at its end, which a label may keep for its look.
std::string_view Spoken(std::string_view text);

// What screen readers say for a control: its own accessible name, else the text of the label that names
// it (an entry box's, a result's, the progress bar's), else its own text; spoken, as above.
std::string AccessibleName(const WindowDescription& window, const ControlDescription& control);
