#pragma once

#include "calculator/plan_box.h"
#include "calculator/plan_state.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// The main window's plan without the window: each edit of a box re-reads that box and empties both
// results; a calculation turns the stored figures into the two result texts the window shows.
class SavingsPlan {
public:
    // Asked between slices of a long calculation with its progress (0 to 1); false stops the run.
    using KeepGoing = std::function<bool(double progress)>;

    // Monthly steps between two calls of KeepGoing: a few milliseconds of work.
    static constexpr std::uint64_t kSliceSteps = std::uint64_t{1} << 20;

    // The separator is the user's regional decimal separator, used only for the result texts.
    explicit SavingsPlan(std::string decimalSeparator);

    // The window's Load: every box reads as empty and both results are empty.
    void ResetPlan();
    void OnTextChanged(PlanBox box, std::string_view text);
    void ClearResults();
    // Runs the whole plan; true when it ran to the end. A stopped run leaves both results empty and the
    // plan's values as they were.
    bool CalculatePlan(const KeepGoing& keepGoing = {});

    const PlanState& State() const { return state_; }
    // Empty unless a calculation has run since the last edit, and empty on an overflow too.
    const std::string& FinalAmountText() const { return finalAmountText_; }
    const std::string& InterestText() const { return interestText_; }
    // The last calculation gave a figure beyond what can be held or shown.
    bool Overflow() const { return overflow_; }

private:
    std::string separator_;
    PlanState state_;
    std::string finalAmountText_;
    std::string interestText_;
    bool overflow_ = false;
};
