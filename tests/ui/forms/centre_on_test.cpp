// A window opened over its owner, middle on middle. The expected places are worked out by hand: the
// progress window's frame (391 × 158 at 100 %) over the main window's (635 × 490 at 80, 11), and windows
// larger than their owner, on a screen left of the first, and of odd sizes.
#include "forms/centre_on.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct CentreCase {
    const char* name;
    PixelRect owner;
    PixelRect window;
    PixelRect expected;
};

void PrintTo(const CentreCase& c, std::ostream* out) { *out << c.name; }

class CentreOnTest : public testing::TestWithParam<CentreCase> {};

TEST_P(CentreOnTest, PutsItsMiddleOnTheOwnersMiddle) {
    EXPECT_EQ(CentreOn(GetParam().owner, GetParam().window), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Places, CentreOnTest,
    testing::Values(
        // (635 - 391) / 2 = 122 right of 80; (490 - 158) / 2 = 166 under 11.
        CentreCase{"ProgressOverTheMainWindow", {80, 11, 635, 490}, {0, 0, 391, 158}, {202, 177, 391, 158}},
        // Where the window was before does not matter, only its size.
        CentreCase{"ItsOwnPlaceIgnored", {80, 11, 635, 490}, {900, -40, 391, 158}, {202, 177, 391, 158}},
        CentreCase{"EvenDifferences", {100, 50, 600, 400}, {0, 0, 300, 100}, {250, 200, 300, 100}},
        // 245 / 2 and 363 / 2: the odd pixel goes right and under, the window starts at 122 and 181.
        CentreCase{"OddDifferencesRoundTowardTheTopLeft", {0, 0, 635, 490}, {0, 0, 390, 127}, {122, 181, 390, 127}},
        CentreCase{"SameSizeCoversItsOwner", {40, 30, 300, 200}, {0, 0, 300, 200}, {40, 30, 300, 200}},
        // Larger by 101 and by 50: 51 and 25 pixels out on the left and top.
        CentreCase{"LargerThanItsOwner", {100, 100, 200, 100}, {0, 0, 301, 150}, {49, 75, 301, 150}},
        CentreCase{"OnAScreenLeftOfTheFirst", {-1000, -200, 600, 400}, {0, 0, 300, 100}, {-850, -50, 300, 100}}),
    [](const testing::TestParamInfo<CentreCase>& row) { return std::string(row.param.name); });

}  // namespace
