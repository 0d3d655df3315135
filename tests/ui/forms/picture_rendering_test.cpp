// Which rendering of a picture a window at a scaling draws, and at what size: the one drawn for that
// scaling or the nearest above, so that a picture is only ever scaled down, never blown up from a smaller
// one, but above the largest rendering.
#include "forms/picture_rendering.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct RenderingCase {
    const char* name;
    double scale;
    const char* file;
    int percent;
    // The banknote's 220 x 224 pixels at 96 dpi, drawn at this scale: 220 x 224 times the scale, rounded.
    int width;
    int height;
};

void PrintTo(const RenderingCase& c, std::ostream* out) { *out << c.name; }

class RenderingForTest : public testing::TestWithParam<RenderingCase> {};

TEST_P(RenderingForTest, TheNearestRenderingAtOrAboveTheScaleAtTheDescribedSize) {
    const RenderingCase& c = GetParam();
    const PictureRendering rendering = RenderingFor("banknote.jpg", c.scale);
    EXPECT_EQ(rendering.file, c.file);
    EXPECT_EQ(rendering.percent, c.percent);
    // The renderings are 220 x 224, 330 x 336 and 440 x 448 pixels.
    const int renderedWidth = 220 * c.percent / 100;
    const int renderedHeight = 224 * c.percent / 100;
    EXPECT_EQ(DrawnPixels(renderedWidth, rendering.percent, c.scale), c.width);
    EXPECT_EQ(DrawnPixels(renderedHeight, rendering.percent, c.scale), c.height);
}

INSTANTIATE_TEST_SUITE_P(Scales, RenderingForTest,
                         testing::Values(
                             // 96, 144 and 192 dpi: each its own rendering, pixel for pixel.
                             RenderingCase{"At96Dpi", 1.0, "banknote.jpg", 100, 220, 224},
                             RenderingCase{"At144Dpi", 1.5, "banknote-150.jpg", 150, 330, 336},
                             RenderingCase{"At192Dpi", 2.0, "banknote-200.jpg", 200, 440, 448},
                             // 144 dpi as a division gives it, or a hair above it from a scale's own rounding: still
                             // the 150 % one.
                             RenderingCase{"At144DpiDivided", 144.0 / 96.0, "banknote-150.jpg", 150, 330, 336},
                             RenderingCase{"AHairAbove150", 1.5 + 1e-12, "banknote-150.jpg", 150, 330, 336},
                             // In between: the one above, scaled down (120 dpi: 275 x 280; 168 dpi: 385 x 392).
                             RenderingCase{"At120Dpi", 1.25, "banknote-150.jpg", 150, 275, 280},
                             RenderingCase{"JustAbove100", 1.01, "banknote-150.jpg", 150, 222, 226},  // 222.2, 226.24
                             RenderingCase{"At168Dpi", 1.75, "banknote-200.jpg", 200, 385, 392},
                             RenderingCase{"JustAbove150", 1.51, "banknote-200.jpg", 200, 332, 338},  // 332.2, 338.24
                             // Above the largest: the largest, scaled up (240 dpi: 550 x 560; 288 dpi: 660 x 672).
                             RenderingCase{"At240Dpi", 2.5, "banknote-200.jpg", 200, 550, 560},
                             RenderingCase{"At288Dpi", 3.0, "banknote-200.jpg", 200, 660, 672},
                             // Below 100 % (a screen that reports fewer dots than 96): the smallest, scaled down; 0.75
                             // of 220 x 224 is 165 x 168, and 0.8 of 224 is 179.2.
                             RenderingCase{"At72Dpi", 0.75, "banknote.jpg", 100, 165, 168},
                             RenderingCase{"At80Percent", 0.8, "banknote.jpg", 100, 176, 179},
                             // Halves round up: 220 x 1.125 is 247.5, 224 x 1.125 is 252.
                             RenderingCase{"HalfAPixelRoundsUp", 1.125, "banknote-150.jpg", 150, 248, 252}),
                         [](const testing::TestParamInfo<RenderingCase>& row) { return std::string(row.param.name); });

// The name of a rendering is its picture's with the scaling before the suffix, whatever the picture.
TEST(RenderingFor, NamesEachRenderingAfterItsPicture) {
    EXPECT_EQ(RenderingFor("icons/face.png", 2.0).file, "icons/face-200.png");
    EXPECT_EQ(RenderingFor("a.b.jpg", 1.5).file, "a.b-150.jpg");
    EXPECT_EQ(RenderingFor("plain", 1.5).file, "plain-150");
    EXPECT_EQ(RenderingFor("plain", 1.0).file, "plain");
}

}  // namespace
