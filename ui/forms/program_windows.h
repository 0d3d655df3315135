#pragma once

#include "forms/window_description.h"

#include <string_view>
#include <vector>

// Every window the program makes, each once: a new window is added here, and the front ends and their
// tests find it.
const std::vector<const WindowDescription*>& ProgramWindows();

// The window of that name; the program stops when there is none, since the windows are fixed.
const WindowDescription& WindowNamed(std::string_view name);
