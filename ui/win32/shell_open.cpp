#include "shell_open.h"

// shellapi.h needs the types of windows.h, included first by shell_open.h.
#include <shellapi.h>

ShellOpen SystemShellOpen() {
    return
        [](HWND owner, const wchar_t* operation, const wchar_t* file, const wchar_t* parameters, const wchar_t* folder,
           int showCommand) { ShellExecuteW(owner, operation, file, parameters, folder, showCommand); };
}
