// The rules every front end lays the windows out by: twips and points to pixels, the place of a control
// inside nested frames, the tab order, and the shrinking of a text that would not fit.
#include "forms/about_description.h"
#include "forms/form1_description.h"
#include "forms/program_windows.h"
#include "forms/progress_description.h"
#include "forms/text_fit.h"
#include "forms/units.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace {

// A length in twips, the screen's dots per inch, and the whole number of pixels expected.
struct PixelCase {
    const char* name;
    int twips;
    int dpi;
    int pixels;
};

void PrintTo(const PixelCase& c, std::ostream* out) { *out << c.name; }

class TwipsToPixelsTest : public testing::TestWithParam<PixelCase> {};

TEST_P(TwipsToPixelsTest, RoundsToTheNearestPixel) {
    EXPECT_EQ(TwipsToPixels(GetParam().twips, GetParam().dpi), GetParam().pixels);
}

// An inch is 1440 twips, so the exact value is twips × dpi / 1440. For the last row the product is
// 384,000,000,000, far beyond 32 bits, and the quotient 266,666,666.67 rounds to 266666667. Halves
// go away from zero: -15 × 48 / 1440 is -0.5 and gives -1.
INSTANTIATE_TEST_SUITE_P(Twips, TwipsToPixelsTest,
                         testing::Values(PixelCase{"FifteenMakeAPixelAt96", 15, 96, 1},
                                         PixelCase{"MainWindowWidthAt96", 9345, 96, 623},
                                         PixelCase{"MainWindowWidthAt144", 9345, 144, 935},  // 934.5 rounds up
                                         PixelCase{"TenMakeAPixelAt144", 10, 144, 1},
                                         PixelCase{"InchAt120", 1440, 120, 120}, PixelCase{"JustBelowHalf", 7, 96, 0},
                                         PixelCase{"HalfRoundsUp", 15, 48, 1},  // 0.5
                                         PixelCase{"NegativeHalfRoundsAway", -15, 48, -1}, PixelCase{"Zero", 0, 144, 0},
                                         PixelCase{"LargeWithoutOverflow", 2000000000, 192, 266666667}),
                         [](const testing::TestParamInfo<PixelCase>& row) { return std::string(row.param.name); });

// A point is 1/72 inch, so 14.25 points at 144 dpi are 14.25 × 144 / 72 = 28.5 pixels.
TEST(PointsToPixels, FontHeightsAt96And144) {
    EXPECT_EQ(PointsToPixels(12, 96), 16);
    EXPECT_EQ(PointsToPixels(18, 96), 24);
    EXPECT_EQ(PointsToPixels(14.25, 96), 19);   // 19.0
    EXPECT_EQ(PointsToPixels(14.25, 144), 29);  // 28.5 rounds up
    EXPECT_EQ(PointsToPixels(12, 144), 24);
}

TEST(ToPixels, EachEdgeAndExtentOnItsOwn) {
    EXPECT_EQ(ToPixels({3240, 360, 2055, 495}, 96), (PixelRect{216, 24, 137, 33}));
    EXPECT_EQ(ToPixels({3240, 360, 2055, 495}, 144), (PixelRect{324, 36, 206, 50}));  // 205.5 and 49.5 round up
}

// The offsets add up through every container: for Label7 the left edge is 4680 + 360 + 120 = 5160
// and the top 480 + 3240 + 840 = 4560. Width and height stay as they are, and Label1, directly in
// the window, does not move.
TEST(WindowLayout, ControlsInsideNestedFramesAreOffsetByEachFrame) {
    const WindowDescription& form = Form1Description();
    // Label7 at 4680, 480 in Frame2 (360, 3240 in Frame1), Frame1 at 120, 840 in the window.
    EXPECT_EQ(form.InClientArea(form.Control("Label7")), (TwipsRect{5160, 4560, 2775, 375}));
    EXPECT_EQ(form.InClientArea(form.Control("Command1")), (TwipsRect{6600, 2040, 2055, 975}));
    EXPECT_EQ(form.InClientArea(form.Control("Label1")), (TwipsRect{120, 0, 4935, 615}));
}

// Keeps the order of the list, and lets a failed comparison print names instead of addresses. The
// views stay valid as long as the descriptions they point into.
std::vector<std::string_view> Names(const std::vector<const ControlDescription*>& controls) {
    std::vector<std::string_view> names;
    for (const ControlDescription* control : controls) {
        names.push_back(control->name);
    }
    return names;
}

// The order follows the tab index, not the place in the description: Command2 is listed second but
// comes last with index 16. Frames and ordinary labels have an index too, yet are left out.
TEST(WindowLayout, TabOrderHoldsOnlyWhatTakesTheFocus) {
    EXPECT_EQ(Names(Form1Description().TabOrder()),
              (std::vector<std::string_view>{"Text1", "Text2", "Text3", "Text4", "Command1", "Command2"}));
    EXPECT_EQ(Form1Description().FirstFocus()->name, "Text1");
    // The address is reached with Tab, after "OK", which has the focus as the window opens.
    EXPECT_EQ(Names(AboutDescription().TabOrder()), (std::vector<std::string_view>{"Label5", "CommandOK"}));
    EXPECT_EQ(AboutDescription().FirstFocus()->name, "CommandOK");
}

// Made in this order where it is the tab key's, every control once: a frame before what it holds, a box
// right after the label that names it (which screen readers take for its name), and the tab key's
// controls in their order.
TEST(WindowLayout, CreationOrderMakesContainersAndNamingLabelsFirst) {
    for (const WindowDescription* window : ProgramWindows()) {
        const std::vector<const ControlDescription*> order = window->CreationOrder();
        ASSERT_EQ(order.size(), window->controls.size()) << window->name;
        std::vector<const ControlDescription*> focused;
        std::vector<std::string_view> made{window->name};
        for (const ControlDescription* control : order) {
            EXPECT_NE(std::find(made.begin(), made.end(), control->container), made.end())
                << window->name << "." << control->name;
            if (control->kind == ControlKind::EntryBox) {
                EXPECT_EQ(made.back(), control->namedBy) << window->name << "." << control->name;
            }
            if (TakesFocus(*control)) {
                focused.push_back(control);
            }
            made.push_back(control->name);
        }
        EXPECT_EQ(focused, window->TabOrder()) << window->name;
    }
    EXPECT_EQ(Names(ProgressDescription().CreationOrder()),
              (std::vector<std::string_view>{"Label1", "ProgressBar1", "Command1"}));
}

// The windows the front ends make and their tests walk, each found by its name.
TEST(WindowLayout, ProgramWindowsAreTheThreeEachOnce) {
    std::vector<std::string_view> names;
    for (const WindowDescription* window : ProgramWindows()) {
        names.push_back(window->name);
        EXPECT_EQ(&WindowNamed(window->name), window) << window->name;
    }
    EXPECT_EQ(names, (std::vector<std::string_view>{"Form1", "About", "Progress"}));
}

TEST(WindowLayout, RolesFindTheirControls) {
    EXPECT_EQ(Form1Description().WithRole(ControlRole::Calculate)->name, "Command1");
    EXPECT_EQ(Form1Description().WithRole(ControlRole::Interest)->name, "Label10");
    EXPECT_EQ(Form1Description().WithRole(ControlRole::MailAddress), nullptr);
}

// Recording the sizes shows that a text which fits at its full size is measured once and no
// smaller size is tried.
TEST(TextFit, KeepsTheSizeWhenTheTextFits) {
    std::vector<int> tried;
    EXPECT_EQ(FittedPixelSize(19,
                              [&](int size) {
                                  tried.push_back(size);
                                  return true;
                              }),
              19);
    EXPECT_EQ(tried, std::vector<int>{19});
}

TEST(TextFit, TakesTheLargestSizeThatFits) {
    EXPECT_EQ(FittedPixelSize(19, [](int size) { return size <= 14; }), 14);
}

// Six pixels is the floor, returned even though the text still doesn't fit. A starting size under
// the floor is not raised to it.
TEST(TextFit, StopsAtTheSmallestSize) {
    EXPECT_EQ(FittedPixelSize(19, [](int) { return false; }), 6);
    EXPECT_EQ(FittedPixelSize(4, [](int) { return false; }), 4);  // already below: left as it is
}

}  // namespace
