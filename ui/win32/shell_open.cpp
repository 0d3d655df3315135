#include "shell_open.h"

#include "library_function.h"
#include "program_resources.h"

ShellOpen SystemShellOpen() {
    return [](HWND owner, const wchar_t* operation, const wchar_t* file, const wchar_t* parameters,
              const wchar_t* folder, int showCommand) {
        // The shell may hand the request to a COM server: COM comes first, as its documentation asks.
        StartCom();
        using Execute = HINSTANCE(WINAPI*)(HWND, LPCWSTR, LPCWSTR, LPCWSTR, LPCWSTR, INT);
        static const auto execute = LibraryFunction<Execute>(L"shell32.dll", "ShellExecuteW");
        if (execute) {
            execute(owner, operation, file, parameters, folder, showCommand);
        }
    };
}
