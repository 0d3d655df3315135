// What each control of the program's windows does for the mouse, the rule both front ends take: a person
// clicks the author's address to write to him, and nothing else that is no button.
#include "forms/control_description.h"
#include "forms/program_windows.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

namespace {

TEST(ClickedTest, TheAddressAloneIsClicked) {
    const std::set<std::pair<std::string, std::string>> clicked = {{"About", "Label5"}};
    for (const WindowDescription* window : ProgramWindows()) {
        for (const ControlDescription& control : window->controls) {
            const std::pair<std::string, std::string> key(window->name, control.name);
            EXPECT_EQ(IsClicked(control), clicked.contains(key)) << key.first << "." << key.second;
        }
    }
}

}  // namespace
