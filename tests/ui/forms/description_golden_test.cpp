// The windows' description against the tables of the two windows, row by row. This is the one place
// where those tables are typed out in a test: every other window test walks the description.
#include "configured_author.h"
#include "forms/about_description.h"
#include "forms/form1_description.h"
#include "forms/program_identity.h"
#include "forms/program_texts.h"
#include "forms/progress_description.h"
#include "forms/units.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// The system's colours, as each kind takes them.
constexpr Colour kWindowText = SystemColour::WindowText;
// Background of the push buttons, the progress bar and the labels that lie straight on the About
// and progress windows; the entry boxes and the picture take kWindow instead.
constexpr Colour kDialog = SystemColour::ButtonFace;
constexpr Colour kWindow = SystemColour::Window;
constexpr Colour kButtonText = SystemColour::ButtonText;
constexpr FontSpec kSans18{"MS Sans Serif", 18};
constexpr FontSpec kSans12{"MS Sans Serif", 12};
constexpr FontSpec kArial12{"Arial", 12};
// A quarter point over 14 makes this 19 pixels exactly at 96 dpi (14.25 × 96 / 72); 14 points
// would come to 18.67.
constexpr FontSpec kArial14{"Arial", 14.25};
// kInputs fills Frame1 and the labels in it, kResults does the same for Frame2. A label repeats
// its frame's colour, so a change to one of them has to be made in the whole group.
constexpr Rgb kInputs{255, 224, 192};
constexpr Rgb kResults{255, 192, 128};
constexpr Rgb kBlue{0, 0, 255};
constexpr Rgb kRed{255, 0, 0};
constexpr auto kLeft = TextAlignment::Left;
constexpr auto kCentre = TextAlignment::Centre;
constexpr auto kRight = TextAlignment::Right;
// Left without a value on purpose: the frames, buttons, picture and progress bar are expected to
// have no alignment at all, which is not equal to Left.
constexpr std::optional<TextAlignment> kNoAlignment;

// One line of the tables: the window's name, by which Window() picks the description to look in,
// and the control as it should be found there.
struct Row {
    std::string window;
    ControlDescription control;
};

// GoogleTest finds this by the type's namespace and prints a failing row as "Form1.Label1" rather
// than as raw bytes, so it has to stay beside Row.
void PrintTo(const Row& row, std::ostream* out) { *out << row.window << "." << row.control.name; }

// Kind, container, text, rectangle, font, text and back colours, alignment, tab index; then what ties
// the control to the program.
ControlDescription C(std::string_view name, ControlKind kind, std::string_view container, std::string text,
                     TwipsRect rect, std::optional<FontSpec> font, Colour textColour, Colour backColour,
                     std::optional<TextAlignment> alignment, int tabIndex, ControlRole role = ControlRole::None) {
    // Whatever is not set here keeps ControlDescription's own default: no naming label, no
    // accessible name, no wrapping, shrinking, icon pointer or focus of its own. MatchesItsRow
    // compares those too, so a plain C(...) row also claims that the control has none of them.
    // Designated initialisers must follow the order in which the struct declares its members.
    return {.name = name,
            .kind = kind,
            .container = container,
            .text = std::move(text),
            .rect = rect,
            .font = font,
            .textColour = textColour,
            .backColour = backColour,
            .alignment = alignment,
            .tabIndex = tabIndex,
            .role = role};
}

// Takes its control by value and gives back the changed copy, so that it can be wrapped round
// C(...) and inside Shrinking(...) within one row. The label is given by its control name, such as
// "Label2", not by its text.
ControlDescription NamedBy(ControlDescription control, std::string_view label) {
    control.namedBy = label;
    return control;
}

// Expected of the texts whose length the layout can't know: the two result figures of the main
// window, and the author's name and address in the About window.
ControlDescription Shrinking(ControlDescription control) {
    control.shrinksToFit = true;
    return control;
}

// The rows stand in containment order, which HoldTheirControlsInContainmentOrder checks, and not
// in tab order: Command2 is second here but has tab index 16. Rectangles are in twips from the
// container's corner, so Text1 at 3240, 360 in Frame1 (120, 840) lies at 3360, 1200 in the window.
// Label2 has a fixed black text where Label3 to Label5 follow the system's colour; the difference
// is part of the table.
std::vector<Row> Form1Rows() {
    using K = ControlKind;
    using R = ControlRole;
    const std::string f = "Form1";
    return {
        {f, C("Label1", K::Label, "Form1", "Orvelin ", {120, 0, 4935, 615}, kSans18, Rgb{192, 0, 0}, Rgb{255, 255, 128},
              kCentre, 0)},
        {f, C("Command2", K::PushButton, "Form1", "A Propos", {5760, 120, 3255, 495}, kSans18, kButtonText, kDialog,
              kNoAlignment, 16, R::OpenAbout)},
        {f, C("Frame1", K::Frame, "Form1", "Introduction des données", {120, 840, 9015, 6015}, kArial12, kBlue, kInputs,
              kNoAlignment, 1)},
        {f, C("Label2", K::Label, "Frame1", "Capital versé", {360, 480, 2415, 375}, kArial12, Rgb{0, 0, 0}, kInputs,
              kCentre, 2)},
        {f, NamedBy(C("Text1", K::EntryBox, "Frame1", "", {3240, 360, 2055, 495}, kArial14, kWindowText, kWindow,
                      kCentre, 3, R::CapitalInput),
                    "Label2")},
        {f, C("Label3", K::Label, "Frame1", "Taux actuel annuel", {120, 1080, 2775, 375}, kArial12, kWindowText,
              kInputs, kCentre, 4)},
        {f, NamedBy(C("Text2", K::EntryBox, "Frame1", "", {3240, 960, 1335, 495}, kArial14, kWindowText, kWindow,
                      kCentre, 5, R::RateInput),
                    "Label3")},
        {f, C("Label4", K::Label, "Frame1", "Versement mensuel", {120, 1800, 2775, 375}, kArial12, kWindowText, kInputs,
              kCentre, 6)},
        {f, NamedBy(C("Text3", K::EntryBox, "Frame1", "", {3240, 1680, 2055, 495}, kArial14, kWindowText, kWindow,
                      kLeft, 7, R::PaymentInput),
                    "Label4")},
        {f, C("Label5", K::Label, "Frame1", "Nombre d'annuité", {120, 2520, 2895, 375}, kArial12, kWindowText, kInputs,
              kCentre, 8)},
        {f, NamedBy(C("Text4", K::EntryBox, "Frame1", "", {3240, 2400, 1335, 495}, kArial14, kWindowText, kWindow,
                      kLeft, 9, R::YearsInput),
                    "Label5")},
        {f, C("Command1", K::PushButton, "Frame1", "Calculer", {6480, 1200, 2055, 975}, kSans18, kButtonText, kDialog,
              kNoAlignment, 10, R::Calculate)},
        {f, C("Frame2", K::Frame, "Frame1", "Résultats des opérations", {360, 3240, 8535, 2655}, kArial12, kBlue,
              kResults, kNoAlignment, 11)},
        {f, C("Label6", K::Label, "Frame2", "Capital plus intérêts disponibles", {240, 480, 3975, 375}, kArial12,
              kWindowText, kResults, kRight, 12)},
        {f, Shrinking(NamedBy(C("Label7", K::Label, "Frame2", "", {4680, 480, 2775, 375}, kArial14, kWindowText,
                                kResults, kRight, 13, R::FinalAmount),
                              "Label6"))},
        {f, C("Label9", K::Label, "Frame2", "Montant des intérêts", {240, 960, 3975, 375}, kArial12, kWindowText,
              kResults, kRight, 14)},
        {f, Shrinking(NamedBy(C("Label10", K::Label, "Frame2", "", {4680, 960, 2775, 495}, kArial14, kWindowText,
                                kResults, kRight, 15, R::Interest),
                              "Label9"))},
    };
}

// Controls that need more than C() can set are built first and put in their places in the list
// below. The author's name and address come from the build's configuration, so the rows hold for
// whichever author was configured.
std::vector<Row> AboutRows() {
    using K = ControlKind;
    const std::string a = "About";
    ControlDescription picture = C("Picture1", K::Picture, "About", "banknote.jpg", {240, 240, 3375, 3375},
                                   std::nullopt, kWindowText, kWindow, kNoAlignment, 0);
    // A picture has no caption to read out, and its text is only the name of an image, so what a
    // screen reader says has to be given.
    picture.accessibleName = "Billet de banque, recto et verso";
    ControlDescription invitation =
        C("Label4", K::Label, "About",
          "Si ce logiciel vous a plus, ou si vous souhaitez le voir évoluer, n'hésitez pas à m'écrire",
          {360, 3840, 7455, 615}, kSans12, kWindowText, kDialog, kLeft, 4);
    // The one text in the tables that is expected to run over several lines.
    invitation.wraps = true;
    ControlDescription address =
        Shrinking(C("Label5", K::Label, "About", std::string(kConfiguredAuthorEmail), {1680, 4560, 4215, 495}, kSans18,
                    kRed, kDialog, kLeft, 5, ControlRole::MailAddress));
    // What is spoken differs from what is shown: the label displays the bare address, while its
    // accessible name says what clicking it is for.
    address.accessibleName = "Écrire à " + std::string(kConfiguredAuthorEmail);
    address.iconPointer = true;
    // Labels are otherwise passed over by the Tab key. With this and tab index 5 the address comes
    // just before CommandOK, which has 6.
    address.takesFocus = true;
    return {
        {a, picture},
        {a, C("Label1", K::Label, "About", "Orvelin", {4560, 240, 3135, 495}, kSans18, kRed, kDialog, kLeft, 1)},
        {a,
         C("Label2", K::Label, "About", "version 1", {4560, 1080, 3135, 495}, kSans12, kWindowText, kDialog, kLeft, 2)},
        {a, Shrinking(C("Label3", K::Label, "About", "Auteur : " + std::string(kConfiguredAuthorName),
                        {4560, 1920, 3255, 375}, kSans12, kBlue, kDialog, kLeft, 3))},
        {a, invitation},
        {a, address},
        {a, C("CommandOK", K::PushButton, "About", "OK", {5400, 5400, 2295, 495}, kSans18, kButtonText, kDialog,
              kNoAlignment, 6, ControlRole::CloseWindow)},
    };
}

// The button's right edge meets the bar's: 3855 + 1680 = 5535 = 240 + 5295. That leaves 240 twips
// to the window's edge at 5775, the same margin as on the left, and 1140 + 495 leaves 240 below as
// well. A change to one of these numbers needs the others to follow.
std::vector<Row> ProgressRows() {
    using K = ControlKind;
    const std::string p = "Progress";
    return {
        {p, C("Label1", K::Label, "Progress", "Calcul en cours…", {240, 240, 5295, 375}, kArial12, kWindowText, kDialog,
              kLeft, 0)},
        {p, NamedBy(C("ProgressBar1", K::ProgressBar, "Progress", "", {240, 720, 5295, 300}, std::nullopt, kWindowText,
                      kDialog, kNoAlignment, 1, ControlRole::Progress),
                    "Label1")},
        {p, C("Command1", K::PushButton, "Progress", "Annuler", {3855, 1140, 1680, 495}, kArial12, kButtonText, kDialog,
              kNoAlignment, 2, ControlRole::CancelRun)},
    };
}

// Any name but "Progress" and "Form1" gives the About window, so a new window needs a branch here
// before its rows can be looked up.
const WindowDescription& Window(const std::string& name) {
    if (name == "Progress") {
        return ProgressDescription();
    }
    return name == "Form1" ? Form1Description() : AboutDescription();
}

class DescribedControl : public testing::TestWithParam<Row> {};

// The control is found by name, so the order of rows plays no part here. The checks are EXPECTs,
// so one run shows each field of a row that differs. The tip width is not among them;
// OnlyTheFinalAmountHasATipWidth looks at it.
TEST_P(DescribedControl, MatchesItsRow) {
    const ControlDescription& expected = GetParam().control;
    const ControlDescription& actual = Window(GetParam().window).Control(expected.name);
    EXPECT_EQ(actual.kind, expected.kind);
    EXPECT_EQ(actual.container, expected.container);
    EXPECT_EQ(actual.text, expected.text);
    EXPECT_EQ(actual.rect, expected.rect);
    EXPECT_EQ(actual.font, expected.font);
    EXPECT_EQ(actual.textColour, expected.textColour);
    EXPECT_EQ(actual.backColour, expected.backColour);
    EXPECT_EQ(actual.alignment, expected.alignment);
    EXPECT_EQ(actual.wraps, expected.wraps);
    EXPECT_EQ(actual.tabIndex, expected.tabIndex);
    EXPECT_EQ(actual.role, expected.role);
    EXPECT_EQ(actual.namedBy, expected.namedBy);
    EXPECT_EQ(actual.accessibleName, expected.accessibleName);
    EXPECT_EQ(actual.shrinksToFit, expected.shrinksToFit);
    EXPECT_EQ(actual.iconPointer, expected.iconPointer);
    EXPECT_EQ(actual.takesFocus, expected.takesFocus);
}

std::vector<Row> AllRows() {
    std::vector<Row> rows = Form1Rows();
    // The elements of a braced list are const, so each vector is copied into `more`, whose rows
    // can then be moved out.
    for (std::vector<Row> more : {AboutRows(), ProgressRows()}) {
        for (Row& row : more) {
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Windows, DescribedControl, testing::ValuesIn(AllRows()),
                         [](const testing::TestParamInfo<Row>& row) {
                             // GoogleTest wants each name unique and made of letters, digits and
                             // underscores. The window comes first because Label1 is in all three
                             // windows: Form1_Label1, About_Label1, Progress_Label1.
                             return row.param.window + "_" + std::string(row.param.control.name);
                         });

// The same controls, no others, in containment order.
TEST(DescribedWindows, HoldTheirControlsInContainmentOrder) {
    // MatchesItsRow starts from the rows and so would not notice a control that has no row.
    // Comparing the whole lists of names shows an extra one, a missing one and one out of order.
    for (const auto& [window, rows] :
         {std::pair{&Form1Description(), Form1Rows()}, std::pair{&AboutDescription(), AboutRows()},
          std::pair{&ProgressDescription(), ProgressRows()}}) {
        std::vector<std::string_view> expected;
        for (const Row& row : rows) {
            expected.push_back(row.control.name);
        }
        std::vector<std::string_view> actual;
        for (const ControlDescription& control : window->controls) {
            actual.push_back(control.name);
        }
        EXPECT_EQ(actual, expected) << window->name;
    }
}

// Sizes are the client area's, in twips, without title bar or borders: 9345 × 6945 is 623 × 463
// pixels at 96 dpi.
TEST(DescribedWindows, MainWindow) {
    const WindowDescription& form = Form1Description();
    EXPECT_EQ(form.name, "Form1");
    EXPECT_EQ(form.title, "Orvelin");
    EXPECT_EQ(form.client.width, 9345);
    EXPECT_EQ(form.client.height, 6945);
    // An ASSERT, since the next two lines dereference the optional position.
    ASSERT_TRUE(form.position);
    EXPECT_EQ(form.position->left, 1290);
    EXPECT_EQ(form.position->top, 510);
    EXPECT_FALSE(form.centredOnOwner);
    EXPECT_FALSE(form.resizable);
    EXPECT_EQ(form.font, kArial12);
    EXPECT_EQ(form.firstFocus, "");  // the first in tab order
}

TEST(DescribedWindows, AboutWindow) {
    const WindowDescription& about = AboutDescription();
    EXPECT_EQ(about.name, "About");
    EXPECT_EQ(about.title, "Form2");
    EXPECT_EQ(about.client.width, 8010);
    EXPECT_EQ(about.client.height, 6570);
    EXPECT_FALSE(about.position);  // where the system puts new windows
    EXPECT_FALSE(about.centredOnOwner);
    EXPECT_FALSE(about.resizable);
    EXPECT_FALSE(about.font);
    // Has to be named: the first in this window's tab order is the address, Label5, not the
    // button.
    EXPECT_EQ(about.firstFocus, "CommandOK");
    EXPECT_EQ(kIconPointerHotspotX, 15);
    EXPECT_EQ(kIconPointerHotspotY, 0);
}

// 5775 × 1875 twips make 385 × 125 pixels at 96 dpi.
TEST(DescribedWindows, ProgressWindow) {
    const WindowDescription& progress = ProgressDescription();
    EXPECT_EQ(progress.name, "Progress");
    EXPECT_EQ(progress.title, "Orvelin");
    EXPECT_EQ(progress.client.width, 5775);
    EXPECT_EQ(progress.client.height, 1875);
    EXPECT_FALSE(progress.position);
    EXPECT_TRUE(progress.centredOnOwner);  // over the main window
    EXPECT_FALSE(progress.resizable);
    EXPECT_EQ(progress.font, kArial12);
    EXPECT_EQ(progress.firstFocus, "");
    EXPECT_EQ(kProgressSteps, 1000);
}

TEST(DescribedWindows, OnlyTheFinalAmountHasATipWidth) {
    // Twice the figure's 2775 twips: 370 pixels at 96 dpi, 555 at 144.
    for (const WindowDescription* window : {&Form1Description(), &AboutDescription(), &ProgressDescription()}) {
        for (const ControlDescription& control : window->controls) {
            // Every other control must have 0, so giving a second control a tip width fails here
            // until the rule is changed.
            EXPECT_EQ(control.tipWidth, control.role == ControlRole::FinalAmount ? 5550 : 0) << control.name;
        }
    }
    // WithRole gives a null pointer when no control has the role, so these two lines depend on
    // Label7 keeping FinalAmount.
    EXPECT_EQ(TwipsToPixels(Form1Description().WithRole(ControlRole::FinalAmount)->tipWidth, 96), 370);
    EXPECT_EQ(TwipsToPixels(Form1Description().WithRole(ControlRole::FinalAmount)->tipWidth, 144), 555);
}

TEST(ProgramTexts, AsTheUserReadsThem) {
    EXPECT_EQ(kOverflowText, "Dépassement");
    // The no-break spaces are written as escapes because they look like ordinary ones in an
    // editor, yet the comparison is byte for byte. The tip quotes the caption of the button
    // Command1, so the two texts change together.
    EXPECT_EQ(kOverflowTip,
              "Le résultat dépasse les montants que le programme sait calculer\u00a0: corrigez un chiffre "
              "puis cliquez à nouveau sur «\u00a0Calculer\u00a0».");
}

TEST(ProgramTexts, FrenchSignsHoldToTheirWords) {
    // French sets a no-break space inside guillemets and before a colon, a semicolon, "!" and "?": a
    // wrapped text never starts a line with one nor leaves "«" at a line's end.
    const std::string noBreak = "\u00a0";
    for (const std::string_view text : {kOverflowText, kOverflowTip, kRunCancelledText, kUnbuiltWindowText,
                                        kUnbuiltAboutText, kUnbuiltProgressText, kOpenAddressAction}) {
        const std::string whole(text);
        for (std::size_t at = 0; at < whole.size(); ++at) {
            // Positions count bytes: «, » and the no-break space take two each in UTF-8, hence the
            // 2 here and in `at + 2`. After a match `at + 2` is at most the text's length, a
            // position compare() accepts, so a « that ends the text fails the check instead of
            // throwing.
            if (whole.compare(at, 2, "«") == 0) {
                EXPECT_EQ(whole.compare(at + 2, noBreak.size(), noBreak), 0) << whole << " at " << at;
            }
            if (whole.compare(at, 2, "»") == 0 || whole[at] == ':' || whole[at] == ';' || whole[at] == '!' ||
                whole[at] == '?') {
                EXPECT_TRUE(at >= noBreak.size() && whole.compare(at - noBreak.size(), noBreak.size(), noBreak) == 0)
                    << whole << " at " << at;
            }
        }
    }
}

// The version is stated in several forms that must agree: "1.00", the major number 1, and "version
// 1" in the About window's Label2 row.
TEST(ProgramIdentity, NameVersionAndAuthor) {
    EXPECT_EQ(kProgramName, "Orvelin");
    EXPECT_EQ(kProgramVersion, "1.00");
    EXPECT_EQ(kProgramVersionMajor, 1);
    EXPECT_EQ(kApplicationId, "org.orvelin.Orvelin");
    // As configured when building (ORVELIN_AUTHOR_NAME, ORVELIN_AUTHOR_EMAIL).
    EXPECT_EQ(kAuthorName, kConfiguredAuthorName);
    EXPECT_EQ(kAuthorEmail, kConfiguredAuthorEmail);
}

}  // namespace
