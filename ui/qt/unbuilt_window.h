#pragma once

// The main window cannot be made: the user is told kUnbuiltWindowText, on the standard error and in a
// message box, and this is back once the box is closed; the caller then ends the program with
// kUnbuiltWindowStatus, since no event loop runs yet that could be asked to.
void ReportUnbuiltWindow();
