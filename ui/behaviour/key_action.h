#pragma once

// The keys that act on the windows' controls, as each front end reads them from its toolkit: the main
// Enter and the keypad's are one.
enum class ActionKey {
    Enter,
    Space,
    Escape,
    Other,
};

// The modifier keys held down with it; Num Lock and the keypad a key comes from are none of them.
struct HeldModifiers {
    bool shift = false;
    bool control = false;
    bool alt = false;
    bool logo = false;  // the Windows key, Super on Linux
};

enum class KeyAction {
    None,
    Press,   // the focused button, or the address, as a click does
    Cancel,  // the long calculation, from its progress window
};

// What a key does to the control that has the focus, or to its window: alone, Enter and Space press and
// Escape cancels; with any modifier held, nothing. Those combinations are the desktop's and other
// programs' shortcuts (Ctrl+Enter sends, Alt+Space opens the window menu), and a person who holds one
// down is not pressing a button.
KeyAction ActionOf(ActionKey key, HeldModifiers held);
