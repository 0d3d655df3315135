#include "forms/program_windows.h"

#include "forms/about_description.h"
#include "forms/form1_description.h"
#include "forms/progress_description.h"

#include <cstdlib>

const std::vector<const WindowDescription*>& ProgramWindows() {
    static const std::vector<const WindowDescription*> windows{&Form1Description(), &AboutDescription(),
                                                               &ProgressDescription()};
    return windows;
}

const WindowDescription& WindowNamed(std::string_view name) {
    for (const WindowDescription* window : ProgramWindows()) {
        if (window->name == name) {
            return *window;
        }
    }
    std::abort();
}
