// The Windows window tests start as the program does: common controls and COM first. With
// --dpi-functions=windows81 or =windows7 they run as on that system, without the dpi functions of the
// Windows versions after it, so that the calls standing in for those are walked too.
#include "dpi_functions.h"
#include "program_resources.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string_view>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--dpi-functions=windows81") {
            UseDpiFunctionsOf(DpiFunctionsOf::Windows81);
        } else if (argument == "--dpi-functions=windows7") {
            UseDpiFunctionsOf(DpiFunctionsOf::Windows7);
        } else {
            std::fprintf(stderr, "unknown argument: %s\n", argv[i]);
            return 2;
        }
    }
    StartWindowsProgram();
    return RUN_ALL_TESTS();
}
