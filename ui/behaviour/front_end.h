#pragma once

#include "forms/control_role.h"

#include <string_view>

// What the main window's behaviour asks of a window toolkit, and all it asks: each front end implements
// it in a few lines with its own windows. Controls are known by role, texts are UTF-8. Whether a window
// could be made, and whether the program is asked to end, is reported back and nothing else is done about
// it: what follows is Form1's to decide. Only the main window's own failure is the front end's, as there
// is no Form1 without it: the user is told kUnbuiltWindowText and the program ends with
// kUnbuiltWindowStatus.
//
// In return a front end tells its Form1, as they happen:
// - Form1::Form_Load once, before the main window first shows;
// - Form1::Text_Change after every change of an entry box's text, typed or set through SetText;
// - Form1::Command1_Click and Form1::Command2_Click for "Calculer" and "A Propos";
// - Form1::CancelRun when "Annuler", Escape or the progress window's close box is used while it shows;
// - Form1::Form_QueryUnload when the main window is asked to close (its close box, Alt+F4, the system),
//   before it closes: it closes only on true, and otherwise only when Form1 asks with CloseMainWindow;
// - Form1::About_Unload as soon as the About window has gone, by its "OK" (AboutView::Close) or its close
//   box, before any later "A Propos" is handled; not when the front end itself takes the window away as
//   the program ends.
class FrontEnd {
public:
    virtual ~FrontEnd() = default;

    // The main window's control of that role shows this text: an entry box (which reports the change as
    // typing does) or a result.
    virtual void SetText(ControlRole role, std::string_view text) = 0;
    // The tooltip of the main window's control of that role; empty: none. It is the control's description
    // for screen readers too.
    virtual void SetTip(ControlRole role, std::string_view tip) = 0;
    // Screen readers say this text now, whatever has the focus, which stays where it is: the results of
    // "Calculer" appear in labels that never take the focus, and a screen reader speaks only what happens
    // to the focused control.
    virtual void Announce(std::string_view text) = 0;

    // The progress window of a long calculation, over the main window, which takes no input of the user's
    // until CloseProgress while the other windows stay usable. False when it could not be made: then
    // nothing has changed and the main window takes input as before.
    virtual bool ShowProgress() = 0;
    // From 0 to kProgressSteps, only when it changes.
    virtual void SetProgress(int value) = 0;
    // The progress window gone and the main window taking input again, active when the progress window
    // was.
    virtual void CloseProgress() = 0;
    // The events waiting, handled now, between two slices of a long calculation. False when the program
    // has been asked to end; the request stays for the program's own loop, which ends it.
    virtual bool LetEventsThrough() = 0;
    // The main window out of sight at once, and, later, gone.
    virtual void HideMainWindow() = 0;
    virtual void CloseMainWindow() = 0;

    // The About window made and shown; false when it could not be made (no window then).
    virtual bool CreateAbout() = 0;
    // The About window brought in front of the others.
    virtual void RaiseAbout() = 0;

    // A message box over the main window with this text, under the program's name; back when the user has
    // closed it. A box that cannot be made is not shown, and nothing else changes.
    virtual void TellUser(std::string_view text) = 0;
};
