#pragma once

#include "forms/window_description.h"

// The window a long calculation shows once it has run for a while: what it is doing, how far it has
// got, and "Annuler".
const WindowDescription& ProgressDescription();
