#include "win32/program_start.h"

#include "win32/library_function.h"

#include <windows.h>

#include <commctrl.h>
#include <objbase.h>

void StartProgram() {
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof controls;
    controls.dwICC = ICC_STANDARD_CLASSES | ICC_PROGRESS_CLASS | ICC_BAR_CLASSES;
    InitCommonControlsEx(&controls);
}

void StartCom() {
    static const bool started = [] {
        using Initialize = HRESULT(WINAPI*)(LPVOID, DWORD);
        const auto initialize = LibraryFunction<Initialize>(L"ole32.dll", "CoInitializeEx");
        return initialize && SUCCEEDED(initialize(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE));
    }();
    (void)started;
}
