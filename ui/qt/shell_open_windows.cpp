#include "shell_open.h"

#include <windows.h>
// shellapi.h needs the types of windows.h first.
#include <shellapi.h>

void ShellOpen(void* ownerWindow, const std::wstring& target, const std::wstring& workingFolder) {
    ShellExecuteW(static_cast<HWND>(ownerWindow), L"open", target.c_str(), L"", workingFolder.c_str(), SW_SHOWNORMAL);
}
