#pragma once

#include <windows.h>

#include <functional>
#include <string>

// How the About window's address reaches the system: the window it is opened for, which the shell's
// windows then belong to, the URI (already a whole "mailto:" request, whole in UTF-16: an address is not
// always in the ANSI code page) and the working folder to open it from. The program passes the system's
// opener; the tests pass a recorder.
using AddressOpener = std::function<void(HWND owner, const std::wstring& uri, const std::wstring& workingFolder)>;

// ShellExecuteW, opening the URI in a normal window; its result is not looked at: no mail program, no
// message.
AddressOpener SystemAddressOpener();
