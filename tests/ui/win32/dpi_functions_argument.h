#pragma once

#include "win32/dpi_functions.h"

// The dpi functions a run leaves the program (--dpi-functions=): a test that walks another set for a
// while gives these back.
inline DpiFunctionsOf& GivenDpiFunctions() {
    static DpiFunctionsOf given = DpiFunctionsOf::Windows10;
    return given;
}
