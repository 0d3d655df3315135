#pragma once

#include <windows.h>

// A function of a system DLL that only some use of the program needs (the About window's picture, its
// address), or that only a newer Windows has (the dpi functions), loaded the first time it is asked for:
// the main window does not wait for the DLL. The DLL stays loaded for the rest of the program. Nothing
// when the system lacks it. `flags` are LoadLibraryExW's, for a DLL that must come from one folder only;
// with none, the DLL is looked for as LoadLibraryW does.
template <typename Function>
Function LibraryFunction(const wchar_t* library, const char* name, DWORD flags = 0) {
    HMODULE module = LoadLibraryExW(library, nullptr, flags);
    // Through a function pointer of no type, as GetProcAddress's own type is not the function's.
    return module ? reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(module, name))) : nullptr;
}
