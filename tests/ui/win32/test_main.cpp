// The Windows window tests start as the program does: common controls and COM first. With
// --dpi-functions=windows81 or =windows7 they run as on that system, without the dpi functions of the
// Windows versions after it, so that the calls standing in for those are walked too. --work-area= gives
// the work area the screen has, for the placement tests.
#include "dpi_functions_argument.h"
#include "win32/program_start.h"
#include "work_area_argument.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string_view>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--dpi-functions=windows81") {
            GivenDpiFunctions() = DpiFunctionsOf::Windows81;
        } else if (argument == "--dpi-functions=windows7") {
            GivenDpiFunctions() = DpiFunctionsOf::Windows7;
        } else if (RECT area{}; std::sscanf(argv[i], "--work-area=%ld,%ld,%ld,%ld", &area.left, &area.top, &area.right,
                                            &area.bottom) == 4) {
            GivenWorkArea() = area;
        } else {
            std::fprintf(stderr, "unknown argument: %s\n", argv[i]);
            return 2;
        }
    }
    UseDpiFunctionsOf(GivenDpiFunctions());
    StartProgram();
    return RUN_ALL_TESTS();
}
