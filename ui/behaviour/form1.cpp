#include "behaviour/form1.h"

#include "behaviour/fed_box.h"
#include "forms/accessible_name.h"
#include "forms/form1_description.h"
#include "forms/program_texts.h"
#include "forms/progress_description.h"

#include <optional>
#include <utility>

static_assert(kProgressSteps % kProgressMoves == 0, "the bar moves by whole steps of its own");

Form1::Form1(FrontEnd& frontEnd, const Clock& clock, std::string decimalSeparator)
    : frontEnd_(frontEnd), clock_(clock), plan_(std::move(decimalSeparator)) {}

void Form1::Form_Load() {
    // Each box reports its emptying as a change, as typing does; the plan is reset whether or not it does.
    for (const ControlDescription& control : Form1Description().controls) {
        if (FedBox(control.role)) {
            frontEnd_.SetText(control.role, "");
        }
    }
    plan_.ResetPlan();
    // Whatever the controls held before, they are set again.
    finalAmountShown_.reset();
    interestShown_.reset();
    tipShown_.reset();
    ShowResults();
}

void Form1::Text_Change(ControlRole box, std::string_view text) {
    if (const std::optional<PlanBox> fed = FedBox(box)) {
        plan_.OnTextChanged(*fed, text);
        ShowResults();
    }
}

void Form1::ShowResults() {
    const bool overflow = plan_.Overflow();
    Show(ControlRole::FinalAmount, finalAmountShown_,
         overflow ? kOverflowText : std::string_view(plan_.FinalAmountText()), false);
    Show(ControlRole::Interest, interestShown_, plan_.InterestText(), false);
    Show(ControlRole::FinalAmount, tipShown_, overflow ? kOverflowTip : std::string_view(), true);
}

void Form1::Show(ControlRole role, std::optional<std::string>& shown, std::string_view text, bool tip) {
    if (shown && *shown == text) {
        return;
    }
    shown = std::string(text);
    if (tip) {
        frontEnd_.SetTip(role, text);
    } else {
        frontEnd_.SetText(role, text);
    }
}

std::string Form1::SpokenResults() const {
    const WindowDescription& window = Form1Description();
    std::string spoken;
    for (const auto& [role, text] : {std::pair{ControlRole::FinalAmount, finalAmountShown_.value_or("")},
                                     std::pair{ControlRole::Interest, interestShown_.value_or("")}}) {
        if (text.empty()) {
            continue;
        }
        // A comma between the two, which screen readers say as a short pause, as they do a list.
        spoken += (spoken.empty() ? "" : ", ") + AccessibleName(window, *window.WithRole(role)) + " " + text;
    }
    if (tipShown_ && !tipShown_->empty()) {
        spoken += ". " + *tipShown_;
    }
    return spoken;
}

void Form1::Command1_Click() {
    if (calculating_) {
        return;
    }
    calculating_ = true;
    cancelled_ = false;
    closing_ = false;
    const auto start = clock_.Now();
    bool progressShown = false;
    bool progressRefused = false;
    bool endAsked = false;
    int moves = -1;
    auto moved = start;
    // A short plan runs straight through; a long one shows how far it has got once the quiet time is over.
    const bool completed = plan_.CalculatePlan([&](double fraction) {
        const auto now = clock_.Now();
        if (!progressShown) {
            if (now - start < kQuietTime) {
                return true;
            }
            // A run that can neither be seen nor cancelled is not let go on: it stops as a cancelled one.
            if (!frontEnd_.ShowProgress()) {
                progressRefused = true;
                return false;
            }
            progressShown = true;
        }
        const int reached = static_cast<int>(fraction * kProgressMoves);
        if (reached != moves && (moves < 0 || now - moved >= kProgressInterval)) {
            moves = reached;
            moved = now;
            frontEnd_.SetProgress(moves * (kProgressSteps / kProgressMoves));
        }
        // The program is ending: the run stops, and the program's own loop ends it.
        endAsked = !frontEnd_.LetEventsThrough();
        return !cancelled_ && !closing_ && !endAsked;
    });
    if (progressShown) {
        frontEnd_.CloseProgress();
    }
    calculating_ = false;
    if (closing_) {
        closing_ = false;
        frontEnd_.CloseMainWindow();
        return;
    }
    // A stopped run leaves both results empty.
    ShowResults();
    if (progressRefused) {
        // The box that says so is read out by screen readers as it opens.
        frontEnd_.TellUser(kUnbuiltProgressText);
    } else if (completed) {
        frontEnd_.Announce(SpokenResults());
    } else if (!endAsked) {
        // Not when the program is ending: nobody is waiting for the run then.
        frontEnd_.Announce(kRunCancelledText);
    }
}

void Form1::Command2_Click() {
    // A window that could not be made is not counted: the next "A Propos" tries again.
    if (!aboutOpen_ && !frontEnd_.CreateAbout()) {
        frontEnd_.TellUser(kUnbuiltAboutText);
        return;
    }
    aboutOpen_ = true;
    frontEnd_.RaiseAbout();
}

void Form1::CancelRun() {
    if (calculating_) {
        cancelled_ = true;
    }
}

bool Form1::Form_QueryUnload() {
    if (!calculating_) {
        return true;
    }
    closing_ = true;
    frontEnd_.HideMainWindow();
    return false;
}

void Form1::About_Unload() { aboutOpen_ = false; }
