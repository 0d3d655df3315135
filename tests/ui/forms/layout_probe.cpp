// Prints, in pixels at 96 dots per inch, what a script needs to drive a window from outside:
//     layout_probe Form1            -> the client area's width and height
//     layout_probe Form1 Command1   -> the control's centre in the client area
// and the program's own texts that a script checks, as the program has them:
//     layout_probe Text OverflowTip -> the overflow's explanation (also OverflowText, RunCancelled)
#include "forms/about_description.h"
#include "forms/form1_description.h"
#include "forms/program_texts.h"
#include "forms/units.h"

#include <cstdio>
#include <string_view>

int main(int argc, char* argv[]) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: layout_probe WINDOW [CONTROL]\n");
        return 2;
    }
    const std::string_view window = argv[1];
    if (window == "Text" && argc == 3) {
        const std::string_view name = argv[2];
        const std::string_view text = name == "OverflowTip"    ? kOverflowTip
                                      : name == "OverflowText" ? kOverflowText
                                      : name == "RunCancelled" ? kRunCancelledText
                                                               : std::string_view();
        if (text.empty()) {
            std::fprintf(stderr, "no text %s\n", argv[2]);
            return 2;
        }
        std::printf("%.*s\n", static_cast<int>(text.size()), text.data());
        return 0;
    }
    const WindowDescription& description = window == "About" ? AboutDescription() : Form1Description();
    if (window != description.name) {
        std::fprintf(stderr, "no window %s\n", argv[1]);
        return 2;
    }
    if (argc == 2) {
        std::printf("%d %d\n", TwipsToPixels(description.client.width, kBaseDpi),
                    TwipsToPixels(description.client.height, kBaseDpi));
        return 0;
    }
    for (const ControlDescription& control : description.controls) {
        if (control.name == argv[2]) {
            const PixelRect rect = ToPixels(description.InClientArea(control), kBaseDpi);
            std::printf("%d %d\n", rect.left + rect.width / 2, rect.top + rect.height / 2);
            return 0;
        }
    }
    std::fprintf(stderr, "no control %s in %s\n", argv[2], argv[1]);
    return 2;
}
