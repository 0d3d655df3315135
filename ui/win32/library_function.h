#pragma once

#include <windows.h>

// A function of a system DLL that only some use of the program needs (the About window's picture, its
// address), loaded the first time it is asked for: the main window does not wait for the DLL. The DLL
// stays loaded for the rest of the program. Nothing when the system lacks it.
template <typename Function>
Function LibraryFunction(const wchar_t* library, const char* name) {
    HMODULE module = LoadLibraryW(library);
    // Through a function pointer of no type, as GetProcAddress's own type is not the function's.
    return module ? reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(module, name))) : nullptr;
}
