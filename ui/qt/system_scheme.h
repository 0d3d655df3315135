#pragma once

#include "forms/colour_scheme.h"

// The user's colours as the application's palette has them now: the desktop's, followed when it changes.
ColourScheme ReadSystemScheme();
