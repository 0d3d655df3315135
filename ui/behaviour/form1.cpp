#include "behaviour/form1.h"

#include "behaviour/fed_box.h"
#include "forms/form1_description.h"
#include "forms/program_texts.h"
#include "forms/progress_description.h"

#include <optional>
#include <utility>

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
    frontEnd_.SetText(ControlRole::FinalAmount, overflow ? kOverflowText : std::string_view(plan_.FinalAmountText()));
    frontEnd_.SetText(ControlRole::Interest, plan_.InterestText());
    frontEnd_.SetTip(ControlRole::FinalAmount, overflow ? kOverflowTip : std::string_view());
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
    // A short plan runs straight through; a long one shows how far it has got once the quiet time is over.
    plan_.CalculatePlan([&](double fraction) {
        if (!progressShown) {
            if (clock_.Now() - start < kQuietTime) {
                return true;
            }
            // A run that can neither be seen nor cancelled is not let go on: it stops as a cancelled one.
            if (!frontEnd_.ShowProgress()) {
                progressRefused = true;
                return false;
            }
            progressShown = true;
        }
        frontEnd_.SetProgress(static_cast<int>(fraction * kProgressSteps));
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
        frontEnd_.TellUser(kUnbuiltProgressText);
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
