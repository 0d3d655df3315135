#pragma once

// The whole program: the application with its style and texts, the main window, and its events until the
// last window has closed; gives the exit status, kUnbuiltWindowStatus when the main window cannot be made
// (the user has been told). `argc` and `argv` are main's, which the application
// keeps while it runs.
int RunProgram(int& argc, char** argv);
