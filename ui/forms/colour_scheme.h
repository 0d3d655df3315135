#pragma once

#include "forms/rgb.h"
#include "forms/system_colour.h"

// The user's colours as a front end reads them from its system: the colour of each system name, and
// whether a high-contrast theme is on, in which every colour of the windows is the system's.
struct ColourScheme {
    Rgb window{255, 255, 255};
    Rgb windowText{0, 0, 0};
    Rgb buttonFace{240, 240, 240};
    // The button face as the face of a window and of what stands on it, every control but a push button:
    // on Windows a dialog's face is the button face; on a Linux desktop a window's face is a colour of
    // its own, and the buttons stand out from it.
    Rgb windowFace{240, 240, 240};
    Rgb buttonText{0, 0, 0};
    Rgb hotLight{0, 102, 204};
    bool highContrast = false;

    Rgb Of(SystemColour colour) const {
        switch (colour) {
        case SystemColour::Window:
            return window;
        case SystemColour::WindowText:
            return windowText;
        case SystemColour::ButtonFace:
            return buttonFace;
        case SystemColour::ButtonText:
            return buttonText;
        case SystemColour::HotLight:
            return hotLight;
        }
        return buttonFace;
    }
};
