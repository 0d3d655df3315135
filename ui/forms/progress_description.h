#pragma once

#include "forms/window_description.h"

// The progress bar's resolution: it runs from 0 to this many steps.
inline constexpr int kProgressSteps = 1000;

// The window a long calculation shows once it has run for a while: what it is doing, how far it has
// got, and "Annuler".
const WindowDescription& ProgressDescription();
