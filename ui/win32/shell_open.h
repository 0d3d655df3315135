#pragma once

#include <windows.h>

#include <functional>

// What the About window asks the shell to do with its address: ShellExecuteW's arguments. The program
// passes the shell itself; the tests pass a recorder.
using ShellOpen = std::function<void(HWND owner, const wchar_t* operation, const wchar_t* file,
                                     const wchar_t* parameters, const wchar_t* folder, int showCommand)>;

// ShellExecuteW, its result not looked at: no mail program, no message.
ShellOpen SystemShellOpen();
