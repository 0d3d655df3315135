#pragma once

#include <string>

// Windows only: opens a document or address through the shell, ShellExecuteW's "open" with a normal
// window, the owner window's handle and a working folder. The result is not looked at.
void ShellOpen(void* ownerWindow, const std::wstring& target, const std::wstring& workingFolder);
