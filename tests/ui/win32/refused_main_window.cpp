// A hook on window creation for every program of the session, as a system out of resources would act:
// the main window of Orvelin is refused, every other window made. Set from another process by
// SetWindowsHookEx, the system loads this library into each program that makes a window, Orvelin
// included, which is how its start is made to fail from outside, with nothing of it changed.
#include <windows.h>

extern "C" __declspec(dllexport) LRESULT CALLBACK RefuseMainWindow(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_CREATEWND) {
        wchar_t name[64] = {};
        GetClassNameW(reinterpret_cast<HWND>(wParam), name, 64);
        if (CompareStringOrdinal(name, -1, L"OrvelinForm1", -1, TRUE) == CSTR_EQUAL) {
            return 1;
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}
