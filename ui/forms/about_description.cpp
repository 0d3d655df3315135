#include "forms/about_description.h"

#include "forms/program_fonts.h"
#include "forms/program_identity.h"

#include <string>

namespace {

WindowDescription Describe() {
    return WindowDescription{
        .name = "About",
        .title = "Form2",
        .client = {8010, 6570},
        .resizable = false,
        .dialog = true,
        // The address comes before "OK" in the tab order, yet "OK" has the focus as the window opens.
        .firstFocus = "CommandOK",
        .controls = {
            {.name = "Picture1",
             .kind = ControlKind::Picture,
             .container = "About",
             .text = "banknote.jpg",
             .rect = {240, 240, 3375, 3375},
             .backColour = SystemColour::Window,
             .tabIndex = 0,
             .accessibleName = "Billet de banque, recto et verso"},
            {.name = "Label1",
             .kind = ControlKind::Label,
             .container = "About",
             .text = std::string(kProgramName),
             .rect = {4560, 240, 3135, 495},
             .font = FontSpec{kSansSerif, 18},
             .textColour = Rgb{255, 0, 0},
             .alignment = TextAlignment::Left,
             .tabIndex = 1},
            {.name = "Label2",
             .kind = ControlKind::Label,
             .container = "About",
             .text = "version " + std::to_string(kProgramVersionMajor),
             .rect = {4560, 1080, 3135, 495},
             .font = FontSpec{kSansSerif, 12},
             .alignment = TextAlignment::Left,
             .tabIndex = 2},
            {.name = "Label3",
             .kind = ControlKind::Label,
             .container = "About",
             .text = "Auteur : " + std::string(kAuthorName),
             .rect = {4560, 1920, 3255, 375},
             .font = FontSpec{kSansSerif, 12},
             .textColour = Rgb{0, 0, 255},
             .alignment = TextAlignment::Left,
             .tabIndex = 3,
             .shrinksToFit = true},
            {.name = "Label4",
             .kind = ControlKind::Label,
             .container = "About",
             .text = "Si ce logiciel vous a plus, ou si vous souhaitez le voir évoluer, n'hésitez pas à m'écrire",
             .rect = {360, 3840, 7455, 615},
             .font = FontSpec{kSansSerif, 12},
             .alignment = TextAlignment::Left,
             .wraps = true,
             .tabIndex = 4},
            {.name = "Label5",
             .kind = ControlKind::Label,
             .container = "About",
             .text = std::string(kAuthorEmail),
             .rect = {1680, 4560, 4215, 495},
             .font = FontSpec{kSansSerif, 18},
             .textColour = Rgb{255, 0, 0},
             .alignment = TextAlignment::Left,
             .tabIndex = 5,
             .role = ControlRole::MailAddress,
             .accessibleName = "Écrire à " + std::string(kAuthorEmail),
             .shrinksToFit = true,
             .iconPointer = true,
             .takesFocus = true},
            {.name = "CommandOK",
             .kind = ControlKind::PushButton,
             .container = "About",
             .text = "OK",
             .rect = {5400, 5400, 2295, 495},
             .font = FontSpec{kSansSerif, 18},
             .textColour = SystemColour::ButtonText,
             .tabIndex = 6,
             .role = ControlRole::CloseWindow},
        }};
}

}  // namespace

const WindowDescription& AboutDescription() {
    static const WindowDescription description = Describe();
    return description;
}
