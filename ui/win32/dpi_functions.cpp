#include "win32/dpi_functions.h"

#include "forms/units.h"
#include "win32/device_context.h"
#include "win32/library_function.h"

namespace {

using GetDpiForSystemFunction = UINT(WINAPI*)();
using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
using AdjustWindowRectExForDpiFunction = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
using GetSystemMetricsForDpiFunction = int(WINAPI*)(int, UINT);
using GetDpiForMonitorFunction = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);

// MDT_EFFECTIVE_DPI, which the headers declare for Windows 8.1 only: the dpi the screen's scale gives.
constexpr int kEffectiveDpi = 0;

DpiFunctionsOf newest = DpiFunctionsOf::Windows10;

// Windows 10's, from USER32, which every window program has loaded already.
struct Windows10Functions {
    GetDpiForSystemFunction getDpiForSystem;
    GetDpiForWindowFunction getDpiForWindow;
    AdjustWindowRectExForDpiFunction adjustWindowRectExForDpi;
    GetSystemMetricsForDpiFunction getSystemMetricsForDpi;
};

const Windows10Functions& Windows10() {
    static const Windows10Functions functions{
        LibraryFunction<GetDpiForSystemFunction>(L"user32.dll", "GetDpiForSystem"),
        LibraryFunction<GetDpiForWindowFunction>(L"user32.dll", "GetDpiForWindow"),
        LibraryFunction<AdjustWindowRectExForDpiFunction>(L"user32.dll", "AdjustWindowRectExForDpi"),
        LibraryFunction<GetSystemMetricsForDpiFunction>(L"user32.dll", "GetSystemMetricsForDpi"),
    };
    static const Windows10Functions none{};
    return newest == DpiFunctionsOf::Windows10 ? functions : none;
}

// Windows 8.1's, from a DLL that only a system without Windows 10's functions loads for it. Windows 7 and
// 8 have no shcore.dll: it is taken from the system's folder only, never from beside the program (a
// Windows 7 without the update that knows LOAD_LIBRARY_SEARCH_SYSTEM32 refuses the call, which is as good).
GetDpiForMonitorFunction Windows81GetDpiForMonitor() {
    if (newest == DpiFunctionsOf::Windows7) {
        return nullptr;
    }
    static const auto function =
        LibraryFunction<GetDpiForMonitorFunction>(L"shcore.dll", "GetDpiForMonitor", LOAD_LIBRARY_SEARCH_SYSTEM32);
    return function;
}

}  // namespace

int SystemDpi() {
    if (const auto function = Windows10().getDpiForSystem) {
        return static_cast<int>(function());
    }
    const WindowDc screen(nullptr);
    // Without the screen's device context, the dpi Windows has when nothing is scaled.
    return screen.Get() ? GetDeviceCaps(screen.Get(), LOGPIXELSX) : kBaseDpi;
}

int WindowDpi(HWND window) {
    if (const auto function = Windows10().getDpiForWindow) {
        return static_cast<int>(function(window));
    }
    if (const auto function = Windows81GetDpiForMonitor()) {
        UINT x = 0;
        UINT y = 0;
        if (SUCCEEDED(function(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), kEffectiveDpi, &x, &y))) {
            return static_cast<int>(x);
        }
    }
    // Before Windows 8.1 every screen has the system's dpi.
    return SystemDpi();
}

void AdjustFrameForDpi(RECT& frame, DWORD style, DWORD extendedStyle, int dpi) {
    if (const auto function = Windows10().adjustWindowRectExForDpi) {
        function(&frame, style, FALSE, extendedStyle, static_cast<UINT>(dpi));
        return;
    }
    // Before Windows 10 the system draws every frame at the system's dpi, whatever the window's.
    AdjustWindowRectEx(&frame, style, FALSE, extendedStyle);
}

int SystemMetricForDpi(int metric, int dpi) {
    if (const auto function = Windows10().getSystemMetricsForDpi) {
        return function(metric, static_cast<UINT>(dpi));
    }
    // The system's sizes are for its own dpi; they grow with the window's.
    return MulDiv(GetSystemMetrics(metric), dpi, SystemDpi());
}

void UseDpiFunctionsOf(DpiFunctionsOf windows) { newest = windows; }
