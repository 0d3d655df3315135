#include "form1_description.h"

#include "program_identity.h"

#include <string>

namespace {

constexpr std::string_view kSansSerif = "MS Sans Serif";
constexpr std::string_view kArial = "Arial";
constexpr FontSpec kButtonFont{kSansSerif, 18};
constexpr FontSpec kCaptionFont{kArial, 12};
constexpr FontSpec kFigureFont{kArial, 14.25};
constexpr Rgb kCaptionColour{0, 0, 255};
constexpr Rgb kInputBack{255, 224, 192};
constexpr Rgb kResultBack{255, 192, 128};

WindowDescription Describe() {
    const ControlDescription banner{.name = "Label1",
                                    .kind = ControlKind::Label,
                                    .container = "Form1",
                                    .text = std::string(kProgramName) + " ",
                                    .rect = {120, 0, 4935, 615},
                                    .font = FontSpec{kSansSerif, 18},
                                    .textColour = Rgb{192, 0, 0},
                                    .backColour = Rgb{255, 255, 128},
                                    .alignment = TextAlignment::Centre,
                                    .tabIndex = 0};
    // A label of the frame of figures, then the entry box beside it that it names.
    auto inputLabel = [](std::string_view name, std::string text, TwipsRect rect, int tabIndex) {
        return ControlDescription{.name = name,
                                  .kind = ControlKind::Label,
                                  .container = "Frame1",
                                  .text = std::move(text),
                                  .rect = rect,
                                  .font = kCaptionFont,
                                  .backColour = kInputBack,
                                  .alignment = TextAlignment::Centre,
                                  .tabIndex = tabIndex};
    };
    auto box = [](std::string_view name, TwipsRect rect, TextAlignment alignment, int tabIndex, ControlRole role,
                  std::string_view label) {
        return ControlDescription{.name = name,
                                  .kind = ControlKind::EntryBox,
                                  .container = "Frame1",
                                  .rect = rect,
                                  .font = kFigureFont,
                                  .alignment = alignment,
                                  .tabIndex = tabIndex,
                                  .role = role,
                                  .namedBy = label};
    };
    auto resultLabel = [](std::string_view name, std::string text, TwipsRect rect, int tabIndex) {
        return ControlDescription{.name = name,
                                  .kind = ControlKind::Label,
                                  .container = "Frame2",
                                  .text = std::move(text),
                                  .rect = rect,
                                  .font = kCaptionFont,
                                  .backColour = kResultBack,
                                  .alignment = TextAlignment::Right,
                                  .tabIndex = tabIndex};
    };
    auto result = [](std::string_view name, TwipsRect rect, int tabIndex, ControlRole role, std::string_view label) {
        return ControlDescription{.name = name,
                                  .kind = ControlKind::Label,
                                  .container = "Frame2",
                                  .rect = rect,
                                  .font = kFigureFont,
                                  .backColour = kResultBack,
                                  .alignment = TextAlignment::Right,
                                  .tabIndex = tabIndex,
                                  .role = role,
                                  .namedBy = label,
                                  .shrinksToFit = true};
    };

    ControlDescription capitalLabel = inputLabel("Label2", "Capital versé", {360, 480, 2415, 375}, 2);
    capitalLabel.textColour = Rgb{0, 0, 0};

    return WindowDescription{
        .name = "Form1",
        .title = std::string(kProgramName),
        .client = {9345, 6945},
        .position = WindowDescription::Point{1290, 510},
        .resizable = false,
        .font = kCaptionFont,
        .controls = {
            banner,
            {.name = "Command2",
             .kind = ControlKind::PushButton,
             .container = "Form1",
             .text = "A Propos",
             .rect = {5760, 120, 3255, 495},
             .font = kButtonFont,
             .tabIndex = 16,
             .role = ControlRole::OpenAbout},
            {.name = "Frame1",
             .kind = ControlKind::Frame,
             .container = "Form1",
             .text = "Introduction des données",
             .rect = {120, 840, 9015, 6015},
             .font = kCaptionFont,
             .textColour = kCaptionColour,
             .backColour = kInputBack,
             .tabIndex = 1},
            capitalLabel,
            box("Text1", {3240, 360, 2055, 495}, TextAlignment::Centre, 3, ControlRole::CapitalInput, "Label2"),
            inputLabel("Label3", "Taux actuel annuel", {120, 1080, 2775, 375}, 4),
            box("Text2", {3240, 960, 1335, 495}, TextAlignment::Centre, 5, ControlRole::RateInput, "Label3"),
            inputLabel("Label4", "Versement mensuel", {120, 1800, 2775, 375}, 6),
            box("Text3", {3240, 1680, 2055, 495}, TextAlignment::Left, 7, ControlRole::PaymentInput, "Label4"),
            inputLabel("Label5", "Nombre d'annuité", {120, 2520, 2895, 375}, 8),
            box("Text4", {3240, 2400, 1335, 495}, TextAlignment::Left, 9, ControlRole::YearsInput, "Label5"),
            {.name = "Command1",
             .kind = ControlKind::PushButton,
             .container = "Frame1",
             .text = "Calculer",
             .rect = {6480, 1200, 2055, 975},
             .font = kButtonFont,
             .tabIndex = 10,
             .role = ControlRole::Calculate},
            {.name = "Frame2",
             .kind = ControlKind::Frame,
             .container = "Frame1",
             .text = "Résultats des opérations",
             .rect = {360, 3240, 8535, 2655},
             .font = kCaptionFont,
             .textColour = kCaptionColour,
             .backColour = kResultBack,
             .tabIndex = 11},
            resultLabel("Label6", "Capital plus intérêts disponibles", {240, 480, 3975, 375}, 12),
            result("Label7", {4680, 480, 2775, 375}, 13, ControlRole::FinalAmount, "Label6"),
            resultLabel("Label9", "Montant des intérêts", {240, 960, 3975, 375}, 14),
            result("Label10", {4680, 960, 2775, 495}, 15, ControlRole::Interest, "Label9"),
        }};
}

}  // namespace

const WindowDescription& Form1Description() {
    static const WindowDescription description = Describe();
    return description;
}
