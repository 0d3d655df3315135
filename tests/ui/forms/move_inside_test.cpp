// A window's rectangle, frame included, moved into its screen's work area by the least distance. The
// expected places are worked out by hand from the screens the windows meet: 1366 × 768 and 1280 × 1024
// with a 40-pixel task bar at the bottom, one at the left, and a second screen to the right. Then the dpi a
// window is laid out at when it would not fit there, also by hand.
#include "forms/move_inside.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct PlaceCase {
    const char* name;
    PixelRect window;
    PixelRect area;
    PixelRect expected;
};

void PrintTo(const PlaceCase& c, std::ostream* out) { *out << c.name; }

class MoveInsideTest : public testing::TestWithParam<PlaceCase> {};

TEST_P(MoveInsideTest, MovesByTheLeastDistance) {
    const PixelRect moved = MoveInside(GetParam().window, GetParam().area);
    EXPECT_EQ(moved.left, GetParam().expected.left);
    EXPECT_EQ(moved.top, GetParam().expected.top);
    EXPECT_EQ(moved.width, GetParam().window.width);
    EXPECT_EQ(moved.height, GetParam().window.height);
}

constexpr PixelRect kLaptop{0, 0, 1366, 728};       // 1366 × 768 less 40 pixels at the bottom
constexpr PixelRect kSquare{0, 0, 1280, 984};       // 1280 × 1024 less 40 pixels at the bottom
constexpr PixelRect kBarLeft{60, 0, 1306, 768};     // 1366 × 768 with a 60-pixel bar at the left
constexpr PixelRect kSecond{1366, 24, 1280, 1000};  // a second screen, right of the first, bar on top

INSTANTIATE_TEST_SUITE_P(
    Places, MoveInsideTest,
    testing::Values(
        // At 100 %, the main window lies well inside: it keeps its place to the pixel.
        PlaceCase{"FitsWholeKeepsItsPlace", {80, 11, 635, 490}, kLaptop, {80, 11, 635, 490}},
        PlaceCase{"FillsTheAreaExactly", {0, 0, 1366, 728}, kLaptop, {0, 0, 1366, 728}},
        PlaceCase{"OnePixelOverMovesByOne", {0, 29, 400, 700}, kLaptop, {0, 28, 400, 700}},
        // At 150 %: the frame ends at 51 + 700 = 751, 23 pixels under the task bar's edge; only up.
        PlaceCase{"PastTheTaskBarMovesUpOnly", {124, 51, 945, 700}, kLaptop, {124, 28, 945, 700}},
        // At 200 %: 164 + 1262 = 1426 goes 146 pixels past the right edge; only left.
        PlaceCase{"PastTheRightEdgeMovesLeftOnly", {164, 28, 1262, 950}, kSquare, {18, 28, 1262, 950}},
        PlaceCase{"PastBothEdgesMovesOnBoth", {164, 60, 1262, 950}, kSquare, {18, 34, 1262, 950}},
        PlaceCase{"AboveAndLeftOfTheScreen", {-30, -10, 400, 300}, kLaptop, {0, 0, 400, 300}},
        PlaceCase{"UnderABarAtTheLeft", {20, 100, 400, 300}, kBarLeft, {60, 100, 400, 300}},
        PlaceCase{"OnASecondScreen", {2500, 900, 300, 200}, kSecond, {2346, 824, 300, 200}},
        PlaceCase{"InsideASecondScreen", {1400, 30, 300, 200}, kSecond, {1400, 30, 300, 200}},
        // Larger than the area: the top-left corner, where the title bar starts, stays inside.
        PlaceCase{"TallerKeepsItsTitleBarOnScreen", {10, 100, 400, 800}, kLaptop, {10, 0, 400, 800}},
        PlaceCase{"TallerAboveTheScreenComesDown", {10, -50, 400, 800}, kLaptop, {10, 0, 400, 800}},
        PlaceCase{"WiderKeepsItsLeftEdgeOnScreen", {200, 10, 1500, 300}, kLaptop, {0, 10, 1500, 300}},
        PlaceCase{"WiderOnASecondScreen", {1300, 30, 1400, 200}, kSecond, {1366, 30, 1400, 200}}),
    [](const testing::TestParamInfo<PlaceCase>& row) { return std::string(row.param.name); });

struct FitCase {
    const char* name;
    int dpi;
    int clientWidth;  // twips
    int clientHeight;
    int frameWidth;  // pixels
    int frameHeight;
    PixelRect area;
    int expected;
};

void PrintTo(const FitCase& c, std::ostream* out) { *out << c.name; }

class FittingDpiTest : public testing::TestWithParam<FitCase> {};

TEST_P(FittingDpiTest, LargestThatFitsNeverBelowTheBase) {
    const FitCase& c = GetParam();
    EXPECT_EQ(FittingDpi(c.dpi, c.clientWidth, c.clientHeight, c.frameWidth, c.frameHeight, c.area), c.expected);
}

// The main window is 9345 × 6945 twips inside, the About window 8010 × 6570; at 200 % their frames add
// 2 × 21 pixels, at 150 % 2 × 34 (729 - 695).
INSTANTIATE_TEST_SUITE_P(
    Screens, FittingDpiTest,
    testing::Values(
        // 1246 × 926 at 192 dpi, 1248 × 947 framed, fits the 1280 × 984 area: its own dpi.
        FitCase{"FitsAtItsOwnDpi", 192, 9345, 6945, 2, 21, kSquare, 192},
        // 695 + 34 = 729 fits 738 (a 30-pixel bar) but not 728: at 143 dpi 690 + 34 = 724.
        FitCase{"FitsUnderAThinBar", 144, 9345, 6945, 2, 34, {0, 0, 1366, 738}, 144},
        FitCase{"OnePixelTooTallAt150", 144, 9345, 6945, 2, 34, kLaptop, 143},
        // 200 % on 1366 × 728: 707 pixels inside. The main window: 6945 × 146 / 1440 = 704.15, 704; at
        // 147, 708.97, 709. The About window: 6570 × 155 / 1440 = 707.19, 707; at 156, 711.75, 712.
        FitCase{"MainWindowAt200", 192, 9345, 6945, 2, 21, kLaptop, 146},
        FitCase{"AboutWindowAt200", 192, 8010, 6570, 2, 21, kLaptop, 155},
        // 175 %: 810 pixels high inside at 168 dpi; the same 146 as at 200 %.
        FitCase{"MainWindowAt175", 168, 9345, 6945, 2, 21, kLaptop, 146},
        // Too wide: 998 pixels across inside; 9345 × 153 / 1440 = 992.9, 993; at 154, 999.4, 999.
        FitCase{"TooWide", 192, 9345, 6945, 2, 21, {0, 0, 1000, 984}, 153},
        // Fitting nowhere: never below 100 %, where the title bar is kept in reach by MoveInside.
        FitCase{"NeverBelowTheBase", 192, 9345, 6945, 2, 21, {0, 0, 300, 200}, 96},
        FitCase{"AtTheBaseStays", 96, 9345, 6945, 2, 21, {0, 0, 300, 200}, 96},
        FitCase{"BelowTheBaseKeepsItsOwn", 72, 9345, 6945, 2, 21, {0, 0, 300, 200}, 72}),
    [](const testing::TestParamInfo<FitCase>& row) { return std::string(row.param.name); });

}  // namespace
