#pragma once

#include "forms/window_description.h"

// The main window: the banner, the frame of the four figures with "Calculer", the frame of the two
// results, and "A Propos".
const WindowDescription& Form1Description();
