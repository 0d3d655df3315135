#pragma once

#include <windows.h>

#include <functional>
#include <string_view>

// How the program asks the system to open an address: ShellExecuteW's arguments. The program passes the
// shell itself; the tests pass a recorder.
using AddressOpener = std::function<void(HWND owner, const wchar_t* operation, const wchar_t* file,
                                         const wchar_t* parameters, const wchar_t* folder, int showCommand)>;

// ShellExecuteW, its result not looked at: no mail program, no message.
AddressOpener SystemAddressOpener();

// Asks `opener` to open `uri` (already encoded, such as MailRequest's) for the window `owner`, in a
// normal window, with the program's own folder as working folder. The URI is passed whole, in UTF-16:
// an address is not always in the ANSI code page.
void OpenAddress(const AddressOpener& opener, HWND owner, std::string_view uri);
