#pragma once

// What the program starts once on its thread: the common controls with the program, COM when it is first
// needed.

// Once, before the first window: the common controls of version 6.
void StartProgram();

// COM on this thread, for the picture decoder and the shell: started the first time one of them is
// needed, not with the program, since the main window needs neither.
void StartCom();
