#include "forms/form1_description.h"

#include "forms/program_fonts.h"
#include "forms/program_identity.h"

#include <string>

namespace {

constexpr FontSpec kButtonFont{kSansSerif, 18};
constexpr FontSpec kFigureFont{kArial, 14.25};
constexpr Rgb kCaptionColour{0, 0, 255};
constexpr Rgb kInputBack{255, 224, 192};
constexpr Rgb kResultBack{255, 192, 128};
constexpr auto kLabel = ControlKind::Label;
constexpr auto kBox = ControlKind::EntryBox;
constexpr auto kButton = ControlKind::PushButton;
constexpr auto kFrame = ControlKind::Frame;
constexpr auto kLeft = TextAlignment::Left;
constexpr auto kCentre = TextAlignment::Centre;
constexpr auto kRight = TextAlignment::Right;
constexpr auto kBoxBack = SystemColour::Window;
constexpr auto kButtonText = SystemColour::ButtonText;

// One row a control, in containment order; each entry box and each result comes right after the label
// that names it.
WindowDescription Describe() {
    return WindowDescription{.name = "Form1",
                             .title = std::string(kProgramName),
                             .client = {9345, 6945},
                             .position = WindowDescription::Point{1290, 510},
                             .resizable = false,
                             .font = kCaptionFont,
                             .controls = {
                                 // clang-format off
            {.name = "Label1", .kind = kLabel, .container = "Form1", .text = std::string(kProgramName) + " ",
             .rect = {120, 0, 4935, 615}, .font = FontSpec{kSansSerif, 18},
             .textColour = Rgb{192, 0, 0}, .backColour = Rgb{255, 255, 128}, .alignment = kCentre, .tabIndex = 0},
            {.name = "Command2", .kind = kButton, .container = "Form1", .text = "A Propos",
             .rect = {5760, 120, 3255, 495}, .font = kButtonFont,
             .textColour = kButtonText, .tabIndex = 16, .role = ControlRole::OpenAbout},
            {.name = "Frame1", .kind = kFrame, .container = "Form1", .text = "Introduction des données",
             .rect = {120, 840, 9015, 6015}, .font = kCaptionFont,
             .textColour = kCaptionColour, .backColour = kInputBack, .tabIndex = 1},
            {.name = "Label2", .kind = kLabel, .container = "Frame1", .text = "Capital versé",
             .rect = {360, 480, 2415, 375}, .font = kCaptionFont,
             .textColour = Rgb{0, 0, 0}, .backColour = kInputBack, .alignment = kCentre, .tabIndex = 2},
            {.name = "Text1", .kind = kBox, .container = "Frame1",
             .rect = {3240, 360, 2055, 495}, .font = kFigureFont,
             .backColour = kBoxBack, .alignment = kCentre, .tabIndex = 3,
             .role = ControlRole::CapitalInput, .namedBy = "Label2"},
            {.name = "Label3", .kind = kLabel, .container = "Frame1", .text = "Taux actuel annuel",
             .rect = {120, 1080, 2775, 375}, .font = kCaptionFont,
             .backColour = kInputBack, .alignment = kCentre, .tabIndex = 4},
            {.name = "Text2", .kind = kBox, .container = "Frame1",
             .rect = {3240, 960, 1335, 495}, .font = kFigureFont,
             .backColour = kBoxBack, .alignment = kCentre, .tabIndex = 5,
             .role = ControlRole::RateInput, .namedBy = "Label3"},
            {.name = "Label4", .kind = kLabel, .container = "Frame1", .text = "Versement mensuel",
             .rect = {120, 1800, 2775, 375}, .font = kCaptionFont,
             .backColour = kInputBack, .alignment = kCentre, .tabIndex = 6},
            {.name = "Text3", .kind = kBox, .container = "Frame1",
             .rect = {3240, 1680, 2055, 495}, .font = kFigureFont,
             .backColour = kBoxBack, .alignment = kLeft, .tabIndex = 7,
             .role = ControlRole::PaymentInput, .namedBy = "Label4"},
            {.name = "Label5", .kind = kLabel, .container = "Frame1", .text = "Nombre d'annuité",
             .rect = {120, 2520, 2895, 375}, .font = kCaptionFont,
             .backColour = kInputBack, .alignment = kCentre, .tabIndex = 8},
            {.name = "Text4", .kind = kBox, .container = "Frame1",
             .rect = {3240, 2400, 1335, 495}, .font = kFigureFont,
             .backColour = kBoxBack, .alignment = kLeft, .tabIndex = 9,
             .role = ControlRole::YearsInput, .namedBy = "Label5"},
            {.name = "Command1", .kind = kButton, .container = "Frame1", .text = "Calculer",
             .rect = {6480, 1200, 2055, 975}, .font = kButtonFont,
             .textColour = kButtonText, .tabIndex = 10, .role = ControlRole::Calculate},
            {.name = "Frame2", .kind = kFrame, .container = "Frame1", .text = "Résultats des opérations",
             .rect = {360, 3240, 8535, 2655}, .font = kCaptionFont,
             .textColour = kCaptionColour, .backColour = kResultBack, .tabIndex = 11},
            {.name = "Label6", .kind = kLabel, .container = "Frame2", .text = "Capital plus intérêts disponibles",
             .rect = {240, 480, 3975, 375}, .font = kCaptionFont,
             .backColour = kResultBack, .alignment = kRight, .tabIndex = 12},
            {.name = "Label7", .kind = kLabel, .container = "Frame2",
             .rect = {4680, 480, 2775, 375}, .font = kFigureFont,
             .backColour = kResultBack, .alignment = kRight, .tabIndex = 13,
             .role = ControlRole::FinalAmount, .namedBy = "Label6", .shrinksToFit = true,
             .tipWidth = 2 * 2775},  // its overflow tip wrapped within twice the figure's width
            {.name = "Label9", .kind = kLabel, .container = "Frame2", .text = "Montant des intérêts",
             .rect = {240, 960, 3975, 375}, .font = kCaptionFont,
             .backColour = kResultBack, .alignment = kRight, .tabIndex = 14},
            {.name = "Label10", .kind = kLabel, .container = "Frame2",
             .rect = {4680, 960, 2775, 495}, .font = kFigureFont,
             .backColour = kResultBack, .alignment = kRight, .tabIndex = 15,
             .role = ControlRole::Interest, .namedBy = "Label9", .shrinksToFit = true},
                                 // clang-format on
                             }};
}

}  // namespace

const WindowDescription& Form1Description() {
    static const WindowDescription description = Describe();
    return description;
}
