#include "forms/readable_colours.h"
#include "forms/about_description.h"
#include "forms/form1_description.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// The figures are WCAG 2's formula worked by hand in Python; #767676 is the lightest grey that reaches
// 4.5:1 on white, #777777 the first that does not.
struct RatioCase {
    std::string name;
    Rgb first;
    Rgb second;
    double ratio;
};

void PrintTo(const RatioCase& row, std::ostream* out) { *out << row.name; }

class ContrastRatioTest : public testing::TestWithParam<RatioCase> {};

// The formula divides the lighter colour's luminance by the darker's, each raised by 0.05, so
// swapping the colours must not change the result. The tolerance of 0.005 allows for figures
// rounded to three decimals and still separates 4.542 from 4.478, the two greys on either side of
// 4.5.
TEST_P(ContrastRatioTest, IsWcagFormula) {
    const RatioCase& row = GetParam();
    EXPECT_NEAR(ContrastRatio(row.first, row.second), row.ratio, 0.005);
    EXPECT_NEAR(ContrastRatio(row.second, row.first), row.ratio, 0.005);
}

INSTANTIATE_TEST_SUITE_P(Pairs, ContrastRatioTest,
                         testing::Values(RatioCase{"BlackOnWhite", {0, 0, 0}, {255, 255, 255}, 21.0},
                                         RatioCase{"SameColour", {12, 200, 7}, {12, 200, 7}, 1.0},
                                         RatioCase{"BlackOnPeach", {0, 0, 0}, {255, 224, 192}, 16.675},
                                         RatioCase{"BlackOnOrange", {0, 0, 0}, {255, 192, 128}, 13.104},
                                         RatioCase{"RedOnFace", {255, 0, 0}, {240, 240, 240}, 3.509},
                                         RatioCase{"Grey76OnWhite", {118, 118, 118}, {255, 255, 255}, 4.542},
                                         RatioCase{"Grey77OnWhite", {119, 119, 119}, {255, 255, 255}, 4.478},
                                         RatioCase{"LightGreyOnPeach", {230, 230, 230}, {255, 224, 192}, 1.009}),
                         [](const testing::TestParamInfo<RatioCase>& row) { return row.param.name; });

TEST(RequiredContrast, LargeTextFrom18PointsOr14Bold) {
    EXPECT_EQ(RequiredContrast(std::nullopt), 4.5);
    EXPECT_EQ(RequiredContrast(FontSpec{"Arial", 12}), 4.5);
    EXPECT_EQ(RequiredContrast(FontSpec{"Arial", 17.9}), 4.5);
    EXPECT_EQ(RequiredContrast(FontSpec{"Arial", 14, false}), 4.5);
    EXPECT_EQ(RequiredContrast(FontSpec{"Arial", 14, true}), 3.0);
    EXPECT_EQ(RequiredContrast(FontSpec{"MS Sans Serif", 18}), 3.0);
}

// The arguments are the text, its background and the ratio to reach. The grey 119 has 4.478:1 on
// white, so it turns black when 4.5 is asked for and stays when 3.0 is enough.
TEST(ReadableOn, KeepsTextThatReachesTheRatioElseBlackOrWhite) {
    EXPECT_EQ(ReadableOn({118, 118, 118}, {255, 255, 255}, 4.5), (Rgb{118, 118, 118}));
    EXPECT_EQ(ReadableOn({119, 119, 119}, {255, 255, 255}, 4.5), (Rgb{0, 0, 0}));
    EXPECT_EQ(ReadableOn({119, 119, 119}, {255, 255, 255}, 3.0), (Rgb{119, 119, 119}));
    EXPECT_EQ(ReadableOn({0, 0, 255}, {32, 32, 32}, 4.5), (Rgb{255, 255, 255}));
    EXPECT_EQ(ReadableOn({230, 230, 230}, {255, 224, 192}, 4.5), (Rgb{0, 0, 0}));
}

// The schemes the windows are tried in: Windows' default, its high contrast black and white, and a dark
// desktop that keeps its fixed colours, whose windows' face (#222020) is darker than its buttons' (#424245).
const ColourScheme kDefault{};
const ColourScheme kHighContrastBlack{.window = {0, 0, 0},
                                      .windowText = {255, 255, 255},
                                      .buttonFace = {0, 0, 0},
                                      .windowFace = {0, 0, 0},
                                      .buttonText = {255, 255, 255},
                                      .hotLight = {128, 128, 255},
                                      .highContrast = true};
const ColourScheme kDark{.window = {45, 45, 45},
                         .windowText = {230, 230, 230},
                         .buttonFace = {0x42, 0x42, 0x45},
                         .windowFace = {0x22, 0x20, 0x20},
                         .buttonText = {230, 230, 230},
                         .hotLight = {100, 160, 255},
                         .highContrast = false};

TEST(ResolveColours, DefaultSchemeKeepsTheDescribedColours) {
    const WindowDescription& form = Form1Description();
    const ResolvedColours banner = ResolveColours(form.Control("Label1"), kDefault);
    EXPECT_EQ(banner.text, (Rgb{192, 0, 0}));
    EXPECT_EQ(banner.back, (Rgb{255, 255, 128}));
    const ResolvedColours rate = ResolveColours(form.Control("Label3"), kDefault);
    EXPECT_EQ(rate.text, (Rgb{0, 0, 0}));
    EXPECT_EQ(rate.back, (Rgb{255, 224, 192}));
    // Red on the face colour is large text, and reaches 3:1.
    EXPECT_EQ(ResolveColours(AboutDescription().Control("Label5"), kDefault).text, (Rgb{255, 0, 0}));
    EXPECT_EQ(ResolveBackground(form, kDefault), kDefault.buttonFace);
}

TEST(ResolveColours, DarkSchemeTextOnFixedColoursTurnsBlackOrWhite) {
    // The system's light text on the fixed peach, the fixed blue on the dark face.
    const ResolvedColours rate = ResolveColours(Form1Description().Control("Label3"), kDark);
    EXPECT_EQ(rate.text, (Rgb{0, 0, 0}));
    EXPECT_EQ(rate.back, (Rgb{255, 224, 192}));
    const ResolvedColours credit = ResolveColours(AboutDescription().Control("Label3"), kDark);
    EXPECT_EQ(credit.text, (Rgb{255, 255, 255}));
    EXPECT_EQ(credit.back, kDark.windowFace);
    // The boxes keep the scheme's own pair.
    const ResolvedColours box = ResolveColours(Form1Description().Control("Text1"), kDark);
    EXPECT_EQ(box.text, kDark.windowText);
    EXPECT_EQ(box.back, kDark.window);
}

// The button face is a push button's; the window and everything else standing on it take the window's
// face for it.
TEST(ResolveColours, ButtonFaceIsTheWindowsFaceButOnPushButtons) {
    for (const WindowDescription* window : {&Form1Description(), &AboutDescription()}) {
        EXPECT_EQ(ResolveBackground(*window, kDark), kDark.windowFace) << window->name;
        for (const ControlDescription& control : window->controls) {
            if (control.backColour != Colour(SystemColour::ButtonFace)) {
                continue;
            }
            const Rgb expected = control.kind == ControlKind::PushButton ? kDark.buttonFace : kDark.windowFace;
            EXPECT_EQ(ResolveColours(control, kDark).back, expected) << control.name;
        }
    }
    EXPECT_EQ(ResolveColours(Form1Description().Control("Command1"), kDark).back, kDark.buttonFace);
    EXPECT_EQ(ResolveColours(AboutDescription().Control("Label3"), kDark).back, kDark.windowFace);
}

// Frame1's blue on peach and the banner's red on yellow must both disappear here, so the loop
// covers every control of the main window. The mail address is the exception among the texts: it
// takes hotLight, not the plain text colour, in place of its described red.
TEST(ResolveColours, HighContrastTakesEveryColourFromTheSystem) {
    const WindowDescription& form = Form1Description();
    for (const ControlDescription& control : form.controls) {
        const ResolvedColours colours = ResolveColours(control, kHighContrastBlack);
        EXPECT_EQ(colours.back, (Rgb{0, 0, 0})) << control.name;
        EXPECT_EQ(colours.text, (Rgb{255, 255, 255})) << control.name;
    }
    EXPECT_EQ(ResolveBackground(form, kHighContrastBlack), (Rgb{0, 0, 0}));
    const ResolvedColours address = ResolveColours(AboutDescription().Control("Label5"), kHighContrastBlack);
    EXPECT_EQ(address.text, kHighContrastBlack.hotLight);
}

}  // namespace

// The parts of a control a person must see, 3:1 against what is next to them. Each colour below was
// worked out from WCAG's formula: a mix of n twentieths of black or white is (c × (20 - n) + end × n + 10)
// / 20 on each channel, and the first n that reaches 3:1 is taken.
TEST(VisibleAgainst, KeepsWhatReachesTheRatioElseShadesItAsLittleAsNeeded) {
    EXPECT_EQ(kNonTextContrast, 3.0);
    // 100 grey: 3.54 against black, 5.93 against white.
    EXPECT_EQ(VisibleAgainst({100, 100, 100}, {{0, 0, 0}, {255, 255, 255}}), (Rgb{100, 100, 100}));
    // Fusion's white track on its 239 grey face: 1.14; 9 twentieths of black give 140 grey, 2.92, and 10
    // give 128, 3.43.
    EXPECT_EQ(VisibleAgainst({255, 255, 255}, {{239, 239, 239}}), (Rgb{128, 128, 128}));
    // A black track on a black window: 7 twentieths of white give 89, 3.00 short of it (2.998); 8, 102,
    // 3.66.
    EXPECT_EQ(VisibleAgainst({0, 0, 0}, {{0, 0, 0}}), (Rgb{102, 102, 102}));
    // Against two neighbours at once: a 171 grey edge between a white inside and a 240 face, 4
    // twentieths of black: 137.
    EXPECT_EQ(VisibleAgainst({171, 171, 171}, {{255, 255, 255}, {240, 240, 240}}), (Rgb{137, 137, 137}));
    // Nothing reaches 3:1 against black, white and mid grey together: mid grey.
    EXPECT_EQ(VisibleAgainst({255, 0, 0}, {{0, 0, 0}, {255, 255, 255}, {118, 118, 118}}), (Rgb{118, 118, 118}));
}

TEST(ResolveProgressColours, TrackAgainstTheWindowFillAgainstTheTrack) {
    // Fusion's default: the track as above; its blue (48, 140, 198) on the 128 track is 1.07, 11
    // twentieths of black (22, 63, 89) 2.81, 12 (19, 56, 79) 3.12.
    const ProgressColours standard = ResolveProgressColours({255, 255, 255}, {48, 140, 198}, {239, 239, 239});
    EXPECT_EQ(standard.track, (Rgb{128, 128, 128}));
    EXPECT_EQ(standard.fill, (Rgb{19, 56, 79}));
    // High contrast black: the track 102 grey, on which the cyan (26, 235, 255) fill stands at 3.93.
    const ProgressColours black = ResolveProgressColours({0, 0, 0}, {26, 235, 255}, {0, 0, 0});
    EXPECT_EQ(black.track, (Rgb{102, 102, 102}));
    EXPECT_EQ(black.fill, (Rgb{26, 235, 255}));
}

TEST(ResolveEdge, AgainstTheInsideAndTheWindow) {
    EXPECT_EQ(ResolveEdge({171, 171, 171}, {255, 255, 255}, {240, 240, 240}), (Rgb{137, 137, 137}));
    // A dark box edge on dark colours: 45 inside, 60 around, 9 twentieths of white: 140.
    EXPECT_EQ(ResolveEdge({45, 45, 45}, {45, 45, 45}, {60, 60, 60}), (Rgb{140, 140, 140}));
}
