#include "forms/progress_description.h"

#include "forms/program_fonts.h"
#include "forms/program_identity.h"

#include <string>

namespace {

WindowDescription Describe() {
    return WindowDescription{.name = "Progress",
                             .title = std::string(kProgramName),
                             .client = {5775, 1875},
                             .centredOnOwner = true,  // over the middle of the main window, where the eye already is
                             .resizable = false,
                             .dialog = true,
                             .font = kCaptionFont,
                             .controls = {
                                 {.name = "Label1",
                                  .kind = ControlKind::Label,
                                  .container = "Progress",
                                  .text = "Calcul en cours…",
                                  .rect = {240, 240, 5295, 375},
                                  .font = kCaptionFont,
                                  .alignment = TextAlignment::Left,
                                  .tabIndex = 0},
                                 {.name = "ProgressBar1",
                                  .kind = ControlKind::ProgressBar,
                                  .container = "Progress",
                                  .rect = {240, 720, 5295, 300},
                                  .tabIndex = 1,
                                  .role = ControlRole::Progress,
                                  .namedBy = "Label1"},
                                 {.name = "Command1",
                                  .kind = ControlKind::PushButton,
                                  .container = "Progress",
                                  .text = "Annuler",
                                  .rect = {3855, 1140, 1680, 495},
                                  .font = kCaptionFont,
                                  .textColour = SystemColour::ButtonText,
                                  .tabIndex = 2,
                                  .role = ControlRole::CancelRun},
                             }};
}

}  // namespace

const WindowDescription& ProgressDescription() {
    static const WindowDescription description = Describe();
    return description;
}
