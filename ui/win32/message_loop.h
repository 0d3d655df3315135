#pragma once

// The thread's messages, each window's keyboard handled as a dialog's (the tab key, Enter and Escape),
// and the end of the program.

// Until the program's last window has closed; gives the exit code.
int RunMessageLoop();

// The messages already waiting, for a long calculation between its slices; false once the program has
// been asked to end (the request stays for the main loop).
bool PumpMessages();
