// The Windows window tests start as the program does: common controls and COM first.
#include "program_resources.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    StartWindowsProgram();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
