/*
 * Each edit is parsed into numbers at once, so a calculation works from stored figures and never
 * rereads the texts. Edits and calculations both begin from or end in cleared results, which keeps
 * shown texts from outliving their figures. A calculation advances in slices, then converts the
 * balance and derives the interest before publishing either text.
 */
#include "calculator/savings_plan.h"

#include "calculator/number_texts.h"
#include "calculator/plan_run.h"

#include <cmath>
#include <optional>
#include <utility>

SavingsPlan::SavingsPlan(std::string decimalSeparator) : separator_(std::move(decimalSeparator)) {}

void SavingsPlan::ResetPlan() {
    for (PlanBox box : {PlanBox::Capital, PlanBox::Rate, PlanBox::Payment, PlanBox::Years}) {
        OnTextChanged(box, "");
    }
    ClearResults();
}

void SavingsPlan::OnTextChanged(PlanBox box, std::string_view text) {
    const double value = ReadNumber(text);
    switch (box) {
    case PlanBox::Capital:
        state_.Capital = value;
        break;
    case PlanBox::Rate:
        // A rate of 6 percent a year is stored as 6 / 1200 = 0.005.
        state_.MonthlyRate = value / 1200.0;
        break;
    case PlanBox::Payment:
        state_.MonthlyPayment = value;
        break;
    case PlanBox::Years:
        state_.MonthCount = value * 12.0;
        break;
    }
    ClearResults();
}

void SavingsPlan::ClearResults() {
    finalAmountText_.clear();
    interestText_.clear();
    overflow_ = false;
}

bool SavingsPlan::CalculatePlan(const KeepGoing& keepGoing) {
    ClearResults();
    PlanRun run(state_);
    // A plan that ends within its first slice never calls keepGoing.
    while (!run.Advance(kSliceSteps)) {
        if (keepGoing && !keepGoing(run.Progress())) {
            return false;
        }
    }
    // Stored ahead of the overflow checks, so after an overflow Balance is new while FinalAmount
    // keeps its earlier value.
    state_.Balance = run.Balance();
    const std::optional<CurrencyValue> amount = run.OverflowCertain() ? std::nullopt : ToCurrency(run.Balance());
    if (!amount) {
        overflow_ = true;
        return true;
    }
    // Taken from the rounded amount, in this order: the difference, the payments, their difference.
    const double interest = (CurrencyAsDouble(*amount) - state_.Capital) - run.PaymentCount() * state_.MonthlyPayment;
    // Payments can overflow a double even when the amount fits; testing before any text is set
    // means both appear or neither.
    if (!std::isfinite(interest)) {
        overflow_ = true;
        return true;
    }
    state_.FinalAmount = *amount;
    finalAmountText_ = CurrencyText(*amount, separator_);
    interestText_ = NumberText(interest, separator_);
    return true;
}
