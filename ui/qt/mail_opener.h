#pragma once

#include <QString>

// Asks the system to open a new message to the address in the user's mail program, with the folder of
// the program's executable as working folder. The outcome is not looked at: no mail program, no message.
void OpenMailAddress(const QString& address);
