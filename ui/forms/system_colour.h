#pragma once

// A colour the user's system chooses, named by what it colours; each front end maps a name to its
// platform's colour of that name, the same way for every control.
enum class SystemColour {
    Window,      // the inside of entry boxes and pictures
    WindowText,  // text on a window, a label or a box
    ButtonFace,  // dialogs and buttons: the windows' own background (see ColourScheme::windowFace)
    ButtonText,
    HotLight,  // links
};
