#pragma once

#include "forms/colour_scheme.h"

// The user's colours as Windows gives them: the system colours of each name, and whether a high-contrast
// theme is on. Asked again whenever the system says they have changed.
ColourScheme ReadSystemScheme();

// Whether a high-contrast theme is on. The program asks the system; the window tests answer in its place,
// since wine always says no.
using HighContrastQuery = bool (*)();
// Nothing: the system's answer again.
void UseHighContrastQuery(HighContrastQuery query);
