#pragma once

#include <windows.h>

#include <optional>

// The work area a run was given (--work-area=left,top,right,bottom): what the X server's _NET_WORKAREA
// says, which the system must answer too, so that a run with a task bar cannot pass on a bare screen.
inline std::optional<RECT>& GivenWorkArea() {
    static std::optional<RECT> area;
    return area;
}
