// The main window's behaviour, whatever toolkit draws it, through a front end that writes down what it is
// asked and a clock the test drives. The expected figures are worked out by hand or by a separate Python
// loop of the same monthly steps in double arithmetic.
#include "behaviour/form1.h"
#include "behaviour/about.h"
#include "calculator/savings_plan.h"
#include "driven_clock.h"
#include "fake_front_end.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Calls = std::vector<std::string>;

static_assert(SavingsPlan::kSliceSteps == 1 << 20, "the progress values below are worked out for slices of 2^20 steps");

struct Plan {
    const char* capital;
    const char* rate;
    const char* payment;
    const char* years;
};

constexpr Plan kWorkedPlan{"100", "12", "10", "1"};
// 262145 years are 3 145 740 monthly steps: three slices of 2^20 and 12 steps more, so that the behaviour
// hears from the calculation three times, at 1048576, 2097152 and 3145728 steps done: 33, 66 and 99
// percent, shown as 330, 660 and 990 of the bar's thousand steps. A tiny rate and a payment keep the
// balance changing at every step, so that no step ends the run early; it takes a few milliseconds.
constexpr Plan kLongPlan{"0", "0.0012", "1", "262145"};
constexpr const char* kLongFinalAmount = "22236851.0764";
constexpr const char* kLongInterest = "19091110.0764";

const std::string kOverflowShown = "Dépassement";
const std::string kOverflowTipShown =
    "Le résultat dépasse les montants que le programme sait calculer\u00a0: corrigez un chiffre puis "
    "cliquez à nouveau sur «\u00a0Calculer\u00a0».";

std::string Text(const char* role, const std::string& text) {
    return "SetText(" + std::string(role) + ", \"" + text + "\")";
}
std::string Tip(const std::string& tip) { return "SetTip(FinalAmount, \"" + tip + "\")"; }
std::string Announce(const std::string& text) { return "Announce(\"" + text + "\")"; }

// The results' captions, as the window shows them.
const std::string kFinalAmountCaption = "Capital plus intérêts disponibles";
const std::string kInterestCaption = "Montant des intérêts";
const std::string kCancelledSpoken = Announce("Calcul annulé");

// The user told, in the program's words, that a window could not be opened.
const std::string kAboutRefusedTold = "TellUser(\"La fenêtre «\u00a0A Propos\u00a0» n'a pas pu être ouverte.\")";
const std::string kProgressRefusedTold =
    "TellUser(\"La fenêtre de progression n'a pas pu être ouverte\u00a0: le calcul a été arrêté.\")";

// What an edit of a box asks once both results show: both emptied. The tip is empty already.
const Calls kResultsEmptied{Text("FinalAmount", ""), Text("Interest", "")};

// Both results shown, then told to screen readers with their captions.
Calls ResultsShown(const std::string& finalAmount, const std::string& interest) {
    return {Text("FinalAmount", finalAmount), Text("Interest", interest),
            Announce(kFinalAmountCaption + " " + finalAmount + ", " + kInterestCaption + " " + interest)};
}

Calls Joined(std::initializer_list<Calls> parts) {
    Calls all;
    for (const Calls& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

class Form1Test : public testing::Test {
protected:
    explicit Form1Test(std::string separator = ".") : form_(frontEnd_, clock_, std::move(separator)) {
        frontEnd_.Attach(form_);
        // The quiet time counts from the click, not from the window's making.
        clock_.Advance(1h);
    }

    // Each character as a key press: the box reports its whole text after each one.
    void Type(ControlRole box, std::string_view text) {
        for (std::size_t length = 1; length <= text.size(); ++length) {
            form_.Text_Change(box, text.substr(0, length));
        }
    }
    void Enter(const Plan& plan) {
        Type(ControlRole::CapitalInput, plan.capital);
        Type(ControlRole::RateInput, plan.rate);
        Type(ControlRole::PaymentInput, plan.payment);
        Type(ControlRole::YearsInput, plan.years);
        frontEnd_.ClearCalls();
    }
    // "Calculer", and what it asked of the front end.
    Calls Calculate() {
        frontEnd_.ClearCalls();
        form_.Command1_Click();
        return frontEnd_.Calls();
    }

    DrivenClock clock_;
    FakeFrontEnd frontEnd_;
    Form1 form_;
};

class WorkedPlanTest : public testing::WithParamInterface<const char*>, public Form1Test {
protected:
    WorkedPlanTest() : Form1Test(GetParam()) {}
};

TEST_P(WorkedPlanTest, ShowsBothResultsWithTheRegionalSeparator) {
    const std::string separator = GetParam();
    form_.Form_Load();
    Enter(kWorkedPlan);
    // One slice: the calculation never asks the time again, however slowly it runs.
    clock_.SetStep(1h);
    EXPECT_EQ(Calculate(), ResultsShown("250" + separator + "7758", "20" + separator + "7758"));
    EXPECT_FALSE(form_.Calculating());
}

INSTANTIATE_TEST_SUITE_P(Separators, WorkedPlanTest, testing::Values(".", ","),
                         [](const testing::TestParamInfo<const char*>& row) {
                             return std::string(row.param) == "," ? "Comma" : "Period";
                         });

class FormLoadTest : public Form1Test, public testing::WithParamInterface<bool> {};

// Whether or not the boxes report their emptying, the four figures read 0 after loading.
TEST_P(FormLoadTest, EmptiesTheFourBoxesThenBothResults) {
    frontEnd_.ReportBoxChanges(GetParam());
    Enter(kWorkedPlan);
    ASSERT_EQ(Calculate(), ResultsShown("250.7758", "20.7758"));
    frontEnd_.ClearCalls();
    form_.Form_Load();
    Calls texts;
    for (const std::string& call : frontEnd_.Calls()) {
        if (call.starts_with("SetText(")) {
            texts.push_back(call);
        }
    }
    ASSERT_GE(texts.size(), 6u);
    Calls boxes;
    for (const std::string& call : texts) {
        if (call.find("Input") != std::string::npos) {
            boxes.push_back(call);
        }
    }
    EXPECT_EQ(boxes, (Calls{Text("CapitalInput", ""), Text("RateInput", ""), Text("PaymentInput", ""),
                            Text("YearsInput", "")}));
    EXPECT_EQ(Calls(texts.end() - 2, texts.end()), (Calls{Text("FinalAmount", ""), Text("Interest", "")}));
    const PlanState& state = form_.Plan().State();
    EXPECT_EQ(state.Capital, 0.0);
    EXPECT_EQ(state.MonthlyRate, 0.0);
    EXPECT_EQ(state.MonthlyPayment, 0.0);
    EXPECT_EQ(state.MonthCount, 0.0);
    EXPECT_EQ(Calculate(), ResultsShown("0", "0"));
}

INSTANTIATE_TEST_SUITE_P(BoxChanges, FormLoadTest, testing::Bool(), [](const testing::TestParamInfo<bool>& row) {
    return row.param ? "Reported" : "NotReported";
});

struct Edit {
    const char* name;
    ControlRole box;
    const char* text;
    const char* finalAmount;  // after "Calculer" again
    const char* interest;
};

void PrintTo(const Edit& edit, std::ostream* out) { *out << edit.name; }

class EditTest : public Form1Test, public testing::WithParamInterface<Edit> {};

// After 100, 12, 10 and 1 year have been calculated, one box is edited: both results go at once, and the
// next calculation takes the new figure from that box alone.
TEST_P(EditTest, EmptiesBothResultsAndFeedsItsOwnFigure) {
    const Edit& edit = GetParam();
    Enter(kWorkedPlan);
    ASSERT_EQ(Calculate(), ResultsShown("250.7758", "20.7758"));
    frontEnd_.ClearCalls();
    form_.Text_Change(edit.box, edit.text);
    EXPECT_EQ(frontEnd_.Calls(), kResultsEmptied);
    EXPECT_EQ(Calculate(), ResultsShown(edit.finalAmount, edit.interest));
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, EditTest,
    testing::Values(Edit{"Capital", ControlRole::CapitalInput, "200", "363.4583", "33.4583"},
                    Edit{"Rate", ControlRole::RateInput, "6", "240.1402", "10.1402"},
                    Edit{"Payment", ControlRole::PaymentInput, "20", "388.8691", "28.8691"},
                    Edit{"Years", ControlRole::YearsInput, "2", "409.4055", "59.4055"},
                    // A letter after the number leaves the figure as it was, and still empties the results.
                    Edit{"LetterAfterTheCapital", ControlRole::CapitalInput, "100x", "250.7758", "20.7758"}),
    [](const testing::TestParamInfo<Edit>& row) { return std::string(row.param.name); });

// A screen reader hears every change of a result: typing into the boxes while both results are empty
// changes nothing shown and asks nothing, and "Calculer" again on the same figures changes no result but
// tells them again, since the user asked for them.
TEST_F(Form1Test, OnlyChangedResultsAreSetAndEveryCalculationIsTold) {
    form_.Form_Load();
    frontEnd_.ClearCalls();
    Type(ControlRole::CapitalInput, kWorkedPlan.capital);
    Type(ControlRole::RateInput, kWorkedPlan.rate);
    Type(ControlRole::PaymentInput, kWorkedPlan.payment);
    Type(ControlRole::YearsInput, kWorkedPlan.years);
    EXPECT_EQ(frontEnd_.Calls(), Calls{});
    ASSERT_EQ(Calculate(), ResultsShown("250.7758", "20.7758"));
    EXPECT_EQ(Calculate(), Calls{ResultsShown("250.7758", "20.7758").back()});
}

struct Overflowing {
    const char* name;
    Plan plan;
};

void PrintTo(const Overflowing& row, std::ostream* out) { *out << row.name; }

class OverflowTest : public Form1Test, public testing::WithParamInterface<Overflowing> {};

TEST_P(OverflowTest, ShowsItsMessageAndTipUntilTheNextEdit) {
    Enter(GetParam().plan);
    // The interest was empty and stays so: it is not set again.
    EXPECT_EQ(Calculate(), (Calls{Text("FinalAmount", kOverflowShown), Tip(kOverflowTipShown),
                                  Announce(kFinalAmountCaption + " " + kOverflowShown + ". " + kOverflowTipShown)}));
    frontEnd_.ClearCalls();
    form_.Text_Change(ControlRole::CapitalInput, "100");
    EXPECT_EQ(frontEnd_.Calls(), (Calls{Text("FinalAmount", ""), Tip("")}));
    // Shown again, then gone with the window's loading too.
    Type(ControlRole::CapitalInput, GetParam().plan.capital);
    ASSERT_EQ(Calculate()[1], Tip(kOverflowTipShown));
    frontEnd_.ClearCalls();
    form_.Form_Load();
    EXPECT_EQ(frontEnd_.Calls().back(), Tip(""));
}

INSTANTIATE_TEST_SUITE_P(
    Figures, OverflowTest,
    testing::Values(Overflowing{"HugeCapital", {"1e300", "0", "0", "0"}},
                    Overflowing{"HugeDebt", {"-1e300", "0", "0", "0"}},
                    Overflowing{"CapitalBeyondADouble", {"1e400", "0", "0", "0"}},
                    // Past 922337203685477.5807, the largest amount there is.
                    Overflowing{"JustPastTheLargestAmount", {"922337203685478", "0", "0", "0"}},
                    // Doubled every month: 10^14 * 2^12 is past the largest amount within the year.
                    Overflowing{"GrowsPastTheLargestAmount", {"1e14", "1200", "0", "1"}}),
    [](const testing::TestParamInfo<Overflowing>& row) { return std::string(row.param.name); });

struct QuietTime {
    const char* name;
    std::chrono::milliseconds betweenSlices;
    std::vector<int> progress;  // the values shown; none when the run stays quiet
};

void PrintTo(const QuietTime& row, std::ostream* out) { *out << row.name; }

class QuietTimeTest : public Form1Test, public testing::WithParamInterface<QuietTime> {};

// The calculation asks after 1, 2 and 3 slices, each slice taking the row's time: the progress window
// shows at the first of those moments that is 500 ms or more after the click.
TEST_P(QuietTimeTest, ProgressShowsOnceTheQuietTimeIsOver) {
    const QuietTime& row = GetParam();
    Enter(kLongPlan);
    clock_.SetStep(row.betweenSlices);
    const Calls calls = Calculate();
    EXPECT_EQ(frontEnd_.ProgressValues(), row.progress);
    const auto count = [&](const std::string& call) { return std::count(calls.begin(), calls.end(), call); };
    const std::ptrdiff_t shown = row.progress.empty() ? 0 : 1;
    EXPECT_EQ(count("ShowProgress"), shown);
    EXPECT_EQ(count("CloseProgress"), shown);
    EXPECT_EQ(count("LetEventsThrough"), static_cast<std::ptrdiff_t>(row.progress.size()));
    EXPECT_EQ(Calls(calls.end() - 3, calls.end()), ResultsShown(kLongFinalAmount, kLongInterest));
}

INSTANTIATE_TEST_SUITE_P(Bounds, QuietTimeTest,
                         testing::Values(QuietTime{"TimeStandsStill", 0ms, {}},
                                         QuietTime{"TwoThirdsOfTheQuietTime", 249ms, {990}},         // 249, 498, 747
                                         QuietTime{"HalfTheQuietTime", 250ms, {660, 990}},           // 250, 500
                                         QuietTime{"JustUnderTheQuietTime", 499ms, {660, 990}},      // 499 quiet, 998
                                         QuietTime{"ExactlyTheQuietTime", 500ms, {330, 660, 990}}),  // 500 shows
                         [](const testing::TestParamInfo<QuietTime>& row) { return std::string(row.param.name); });

TEST_F(Form1Test, LongRunShowsRisingProgressThenItsResults) {
    Enter(kLongPlan);
    clock_.SetStep(500ms);
    std::vector<bool> calculating;
    frontEnd_.DuringEvents([&](int) { calculating.push_back(form_.Calculating()); });
    EXPECT_EQ(Calculate(), Joined({{"ShowProgress", "SetProgress(330)", "LetEventsThrough", "SetProgress(660)",
                                    "LetEventsThrough", "SetProgress(990)", "LetEventsThrough", "CloseProgress"},
                                   ResultsShown(kLongFinalAmount, kLongInterest)}));
    EXPECT_EQ(calculating, (std::vector<bool>{true, true, true}));
    EXPECT_FALSE(form_.Calculating());
}

// However many times the calculation reports, the bar moves by whole percents, each once: 150 slices of
// 2^20 monthly steps (13 107 200 years) give 150 reports, but a hundred values at most, rising.
TEST_F(Form1Test, ProgressMovesAHundredTimesAtMost) {
    Enter({"0", "0", "1", "13107200"});
    clock_.SetStep(500ms);
    Calculate();
    const std::vector<int>& values = frontEnd_.ProgressValues();
    EXPECT_LE(values.size(), 100u);
    EXPECT_GE(values.size(), 90u);
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    EXPECT_EQ(std::adjacent_find(values.begin(), values.end()), values.end());
    for (const int value : values) {
        EXPECT_EQ(value % 10, 0) << value;
    }
}

// Slices a tenth of a second apart: the bar moves once the quarter of a second since its last move is
// over, at the third slice after it, 150 slices giving 150 / 3 = 50 moves after the first.
TEST_F(Form1Test, ProgressMovesAQuarterOfASecondApartAtLeast) {
    Enter({"0", "0", "1", "13107200"});
    clock_.SetStep(100ms);
    Calculate();
    EXPECT_LE(frontEnd_.ProgressValues().size(), 51u);
    EXPECT_GE(frontEnd_.ProgressValues().size(), 45u);
}

// How a run is stopped from inside it: "Annuler", Escape or the progress window's close box, or the
// program asked to end (by the system, or after a window that could not be made).
enum class Stop { Cancel, EndAsked };

struct Cancel {
    const char* name;
    Stop how;
    int atRound;  // the LetEventsThrough in which the run is stopped
    Calls progress;
};

void PrintTo(const Cancel& row, std::ostream* out) { *out << row.name; }

class CancelTest : public Form1Test, public testing::WithParamInterface<Cancel> {};

TEST_P(CancelTest, StopsTheRunAndLeavesBothResultsEmpty) {
    const Cancel& row = GetParam();
    Enter(kLongPlan);
    clock_.SetStep(500ms);
    frontEnd_.DuringEvents([&](int round) {
        if (round != row.atRound) {
            return;
        }
        if (row.how == Stop::Cancel) {
            form_.CancelRun();
        } else {
            frontEnd_.AskToEnd();
        }
    });
    // The main window stays: the program's own loop ends the program.
    // The results were empty already; a cancel is told, an end of the program is not.
    EXPECT_EQ(Calculate(), Joined({{"ShowProgress"},
                                   row.progress,
                                   {"CloseProgress"},
                                   row.how == Stop::Cancel ? Calls{kCancelledSpoken} : Calls{}}));
    EXPECT_FALSE(form_.Calculating());
    // The figures stay as typed; outside a run a cancel does nothing, and the next run goes to its end.
    EXPECT_EQ(form_.Plan().State().MonthCount, 262145.0 * 12);
    frontEnd_.DuringEvents({});
    frontEnd_.ClearCalls();
    form_.CancelRun();
    EXPECT_TRUE(frontEnd_.Calls().empty());
    const Calls again = Calculate();
    EXPECT_EQ(Calls(again.end() - 3, again.end()), ResultsShown(kLongFinalAmount, kLongInterest));
}

INSTANTIATE_TEST_SUITE_P(
    Moments, CancelTest,
    testing::Values(Cancel{"AtTheFirstSlice", Stop::Cancel, 1, {"SetProgress(330)", "LetEventsThrough"}},
                    // Twelve steps from the end: stopped all the same.
                    Cancel{"AtTheLastSlice",
                           Stop::Cancel,
                           3,
                           {"SetProgress(330)", "LetEventsThrough", "SetProgress(660)", "LetEventsThrough",
                            "SetProgress(990)", "LetEventsThrough"}},
                    Cancel{"EndAskedAtTheSecondSlice",
                           Stop::EndAsked,
                           2,
                           {"SetProgress(330)", "LetEventsThrough", "SetProgress(660)", "LetEventsThrough"}},
                    Cancel{"EndAskedAtTheLastSlice",
                           Stop::EndAsked,
                           3,
                           {"SetProgress(330)", "LetEventsThrough", "SetProgress(660)", "LetEventsThrough",
                            "SetProgress(990)", "LetEventsThrough"}}),
    [](const testing::TestParamInfo<Cancel>& row) { return std::string(row.param.name); });

TEST_F(Form1Test, CalculerDuringARunStartsNoSecondOne) {
    Enter(kLongPlan);
    clock_.SetStep(500ms);
    Calls askedByTheSecondClick{"none yet"};
    frontEnd_.DuringEvents([&](int round) {
        if (round == 1) {
            const std::size_t before = frontEnd_.Calls().size();
            form_.Command1_Click();
            askedByTheSecondClick.assign(frontEnd_.Calls().begin() + static_cast<std::ptrdiff_t>(before),
                                         frontEnd_.Calls().end());
        }
    });
    const Calls calls = Calculate();
    EXPECT_TRUE(askedByTheSecondClick.empty());
    EXPECT_EQ(frontEnd_.ProgressValues(), (std::vector<int>{330, 660, 990}));
    EXPECT_EQ(Calls(calls.end() - 3, calls.end()), ResultsShown(kLongFinalAmount, kLongInterest));
}

TEST_F(Form1Test, MainWindowClosedDuringARunHidesAtOnceAndClosesWhenItStops) {
    EXPECT_TRUE(form_.Form_QueryUnload());  // no run: it may close
    EXPECT_TRUE(frontEnd_.Calls().empty());
    Enter(kLongPlan);
    clock_.SetStep(500ms);
    std::optional<bool> mayClose;
    std::string lastCallThen;
    frontEnd_.DuringEvents([&](int round) {
        if (round == 2) {
            mayClose = form_.Form_QueryUnload();
            lastCallThen = frontEnd_.Calls().back();
        }
    });
    // No result is shown in a window that has gone.
    EXPECT_EQ(Calculate(), (Calls{"ShowProgress", "SetProgress(330)", "LetEventsThrough", "SetProgress(660)",
                                  "LetEventsThrough", "HideMainWindow", "CloseProgress", "CloseMainWindow"}));
    ASSERT_TRUE(mayClose.has_value());
    EXPECT_FALSE(*mayClose);
    EXPECT_EQ(lastCallThen, "HideMainWindow");
    // The close the front end then makes goes through.
    frontEnd_.ClearCalls();
    EXPECT_TRUE(form_.Form_QueryUnload());
    EXPECT_TRUE(frontEnd_.Calls().empty());
}

TEST_F(Form1Test, SecondAProposBringsTheOneAboutWindowForward) {
    form_.Command2_Click();
    form_.Command2_Click();
    EXPECT_EQ(frontEnd_.Calls(), (Calls{"CreateAbout", "RaiseAbout", "RaiseAbout"}));
    EXPECT_TRUE(form_.AboutOpen());
}

TEST_F(Form1Test, AProposAfterTheAboutWindowHasGoneMakesAFreshOne) {
    About about(frontEnd_.AboutWindow());
    form_.Command2_Click();
    about.CommandOK_Click();
    form_.Command2_Click();
    // Its close box: the front end tells the main window without being asked to destroy it.
    form_.About_Unload();
    form_.Command2_Click();
    EXPECT_EQ(frontEnd_.Calls(), (Calls{"CreateAbout", "RaiseAbout", "CloseAbout", "CreateAbout", "RaiseAbout",
                                        "CreateAbout", "RaiseAbout"}));
}

TEST_F(Form1Test, AboutWindowStaysUsableDuringARun) {
    About about(frontEnd_.AboutWindow());
    form_.Command2_Click();
    Enter(kLongPlan);
    clock_.SetStep(500ms);
    frontEnd_.DuringEvents([&](int round) {
        if (round == 1) {
            about.Label5_Click();
            about.CommandOK_Click();
        }
    });
    Calls calls = Calculate();
    ASSERT_GT(calls.size(), 3u);
    EXPECT_TRUE(calls[3].starts_with("OpenAddress(mailto:")) << calls[3];
    calls.erase(calls.begin() + 3);
    EXPECT_EQ(calls, Joined({{"ShowProgress", "SetProgress(330)", "LetEventsThrough", "CloseAbout", "SetProgress(660)",
                              "LetEventsThrough", "SetProgress(990)", "LetEventsThrough", "CloseProgress"},
                             ResultsShown(kLongFinalAmount, kLongInterest)}));
    EXPECT_FALSE(form_.AboutOpen());
    frontEnd_.ClearCalls();
    form_.Command2_Click();
    EXPECT_EQ(frontEnd_.Calls(), (Calls{"CreateAbout", "RaiseAbout"}));
}

// A progress window that cannot be made ends the run at once, as a cancel does: nothing more is shown or
// let through, both results are empty, the user is told why over the main window, and the figures stay
// for the next run, which goes to its end.
TEST_F(Form1Test, ProgressWindowThatCannotBeMadeStopsTheRunAndIsTold) {
    Enter(kLongPlan);
    clock_.SetStep(500ms);
    frontEnd_.RefuseProgress(true);
    EXPECT_EQ(Calculate(), (Calls{"ShowProgress", kProgressRefusedTold}));
    EXPECT_FALSE(form_.Calculating());
    EXPECT_EQ(form_.Plan().State().MonthCount, 262145.0 * 12);
    frontEnd_.RefuseProgress(false);
    EXPECT_EQ(Calculate(), Joined({{"ShowProgress", "SetProgress(330)", "LetEventsThrough", "SetProgress(660)",
                                    "LetEventsThrough", "SetProgress(990)", "LetEventsThrough", "CloseProgress"},
                                   ResultsShown(kLongFinalAmount, kLongInterest)}));
}

// An About window that cannot be made is not open: nothing is raised, the user is told each time over the
// main window, whose figures and results stay, and each later "A Propos" tries again until one is made,
// which is then the one brought forward.
TEST_F(Form1Test, AboutWindowThatCannotBeMadeIsToldAndTriedAgain) {
    Enter(kWorkedPlan);
    form_.Command1_Click();
    frontEnd_.ClearCalls();
    frontEnd_.RefuseAbout(true);
    form_.Command2_Click();
    EXPECT_FALSE(form_.AboutOpen());
    form_.Command2_Click();
    EXPECT_EQ(frontEnd_.Calls(), (Calls{"CreateAbout", kAboutRefusedTold, "CreateAbout", kAboutRefusedTold}));
    frontEnd_.RefuseAbout(false);
    frontEnd_.ClearCalls();
    form_.Command2_Click();
    form_.Command2_Click();
    EXPECT_EQ(frontEnd_.Calls(), (Calls{"CreateAbout", "RaiseAbout", "RaiseAbout"}));
    EXPECT_TRUE(form_.AboutOpen());
}

}  // namespace
