#pragma once

#include "forms/colour_scheme.h"

// The user's colours as Windows gives them: the system colours of each name, and whether a high-contrast
// theme is on. Asked again whenever the system says they have changed.
ColourScheme ReadSystemScheme();
