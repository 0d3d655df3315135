#pragma once

// The whole program: the application with its style and texts, the main window, and its events until the
// last window has closed; gives the exit status. `argc` and `argv` are main's, which the application
// keeps while it runs.
int RunProgram(int& argc, char** argv);
