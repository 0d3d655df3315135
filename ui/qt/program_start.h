#pragma once

class QApplication;

// Once, before the first window: the style that honours the windows' colours, the program's name, Qt's
// own texts in the windows' language, and the program's icon once the event loop runs.
void StartProgram(QApplication& app);
