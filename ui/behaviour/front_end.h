#pragma once

#include "control_role.h"

#include <string_view>

// What the windows' behaviour asks of a window toolkit, and all it asks: each front end implements it in
// a few lines with its own windows. Controls are known by role, texts are UTF-8.
class FrontEnd {
public:
    virtual ~FrontEnd() = default;

    // The main window's control of that role shows this text: an entry box (which reports the change as
    // typing does) or a result.
    virtual void SetText(ControlRole role, std::string_view text) = 0;
    // The tooltip of the main window's control of that role; empty: none.
    virtual void SetTip(ControlRole role, std::string_view tip) = 0;

    // The progress window of a long calculation, over the main window and modal to it alone.
    virtual void ShowProgress() = 0;
    // From 0 to kProgressSteps.
    virtual void SetProgress(int value) = 0;
    virtual void CloseProgress() = 0;
    // Whether the main window takes the user's input.
    virtual void EnableMainWindow(bool enabled) = 0;
    // The events waiting, handled now, between two slices of a long calculation.
    virtual void LetEventsThrough() = 0;
    // The main window out of sight at once, and, later, gone.
    virtual void HideMainWindow() = 0;
    virtual void CloseMainWindow() = 0;

    // The About window: made and shown, brought in front of the others, closed and destroyed.
    virtual void CreateAbout() = 0;
    virtual void RaiseAbout() = 0;
    virtual void DestroyAbout() = 0;
    // Asks the system to open this address (a "mailto:" URI), from the About window, with the program's
    // own folder as working folder; the outcome is not looked at.
    virtual void OpenAddress(std::string_view uri) = 0;
};
