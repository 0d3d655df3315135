// A window's rectangle, frame included, moved into its screen's work area by the least distance. The
// expected places are worked out by hand from the screens the windows meet: 1366 × 768 and 1280 × 1024
// with a 40-pixel task bar at the bottom, one at the left, and a second screen to the right.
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

}  // namespace
