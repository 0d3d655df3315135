#pragma once

#include <QString>

#include <functional>

// How the About window's address reaches the system: the URI (already a whole "mailto:" request) and
// the working folder to open it from. The program passes the system's opener; the tests pass a recorder.
using AddressOpener = std::function<void(const QString& uri, const QString& workingFolder)>;

// xdg-open, started on its own with the URI as its one argument; whether it finds a mail program is not
// looked at: no mail program, no message.
AddressOpener SystemAddressOpener();
