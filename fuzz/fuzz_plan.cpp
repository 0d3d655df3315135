// Fuzzes the plan as the window drives it: four box texts, then a calculation.
//
// Input: byte 0 holds options, the rest is the capital, rate, payment and years texts separated by 0x1F
// bytes (missing texts are empty; the years text takes everything after the third 0x1F).
//   bits 0-1  the decimal separator: ".", ",", U+066B (two bytes), "."
//   bit 2     type short texts character by character, as the window feeds every change
//   bit 3     let the calculation run two slices instead of one before it is stopped
//   bits 4-6  slice size (1 to 8 steps) for the run in small slices; box edited again after the run
//
// Properties:
// - every edit leaves both result texts empty, and the stored figures are the box texts as the
//   plainly-written reader in reference.h reads them (rate / 1200, years * 12);
// - the calculation, stopped after a bounded number of slices, either finishes with both texts set and
//   no overflow, or with an overflow and both texts empty; a stopped run leaves both texts empty and every
//   stored value as it was; the progress it reports stays within 0 to 1 and never goes back;
// - when finished without overflow: the amount text reads back (integers) to the stored FinalAmount, by
//   ReadNumber to CurrencyAsDouble(FinalAmount) while that is exact, and the interest text has at most
//   15 significant digits;
// - whenever the plan's definition, stepped in reference.h, tells the outcome: the same overflow, the
//   same balance bits, amount and interest texts;
// - a balance that repeats within the first slice ends the run in that slice;
// - a run in slices of 1 to 8 steps ends as the reference does.

#include "calculator/number_texts.h"
#include "calculator/plan_run.h"
#include "calculator/savings_plan.h"
#include "reference.h"

#include <clocale>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view kSeparators[] = {".", ",", "\xD9\xAB", "."};
constexpr PlanBox kBoxes[] = {PlanBox::Capital, PlanBox::Rate, PlanBox::Payment, PlanBox::Years};
constexpr std::size_t kTypedLength = 64;      // longer texts are set at once
constexpr double kSmallSliceSteps = 65536.0;  // plans run again in small slices up to this many steps

struct Inputs {
    std::uint8_t options = 0;
    std::string texts[4];
};

Inputs Split(const std::uint8_t* data, std::size_t size) {
    Inputs inputs;
    if (size == 0) {
        return inputs;
    }
    inputs.options = data[0];
    std::size_t box = 0;
    for (std::size_t i = 1; i < size; ++i) {
        if (data[i] == 0x1F && box < 3) {
            ++box;
        } else {
            inputs.texts[box] += static_cast<char>(data[i]);
        }
    }
    return inputs;
}

void CheckResultsEmpty(const SavingsPlan& plan, const char* when) {
    FUZZ_CHECK(plan.FinalAmountText().empty() && plan.InterestText().empty(), "results not empty %s: \"%s\", \"%s\"",
               when, plan.FinalAmountText().c_str(), plan.InterestText().c_str());
}

void Edit(SavingsPlan& plan, PlanBox box, const std::string& text, bool typed) {
    if (typed && text.size() <= kTypedLength) {
        for (std::size_t length = 1; length < text.size(); ++length) {
            plan.OnTextChanged(box, std::string_view(text).substr(0, length));
            CheckResultsEmpty(plan, "after typing a character");
        }
    }
    plan.OnTextChanged(box, text);
    CheckResultsEmpty(plan, "after an edit");
}

bool SameInputs(const PlanState& a, const PlanState& b) {
    return reference::SameBits(a.Capital, b.Capital) && reference::SameBits(a.MonthlyRate, b.MonthlyRate) &&
           reference::SameBits(a.MonthlyPayment, b.MonthlyPayment) && reference::SameBits(a.MonthCount, b.MonthCount);
}

bool SameState(const PlanState& a, const PlanState& b) {
    return SameInputs(a, b) && reference::SameBits(a.Balance, b.Balance) && a.FinalAmount == b.FinalAmount;
}

// The figures as the boxes' texts give them, read by the reference reader.
void CheckStoredFigures(const SavingsPlan& plan, const Inputs& inputs) {
    const PlanState& state = plan.State();
    const double capital = reference::ReadNumber(inputs.texts[0]);
    const double rate = reference::ReadNumber(inputs.texts[1]) / 1200.0;
    const double payment = reference::ReadNumber(inputs.texts[2]);
    const double months = reference::ReadNumber(inputs.texts[3]) * 12.0;
    FUZZ_CHECK(reference::SameBits(state.Capital, capital), "Capital %a, text reads %a", state.Capital, capital);
    FUZZ_CHECK(reference::SameBits(state.MonthlyRate, rate), "MonthlyRate %a, text gives %a", state.MonthlyRate, rate);
    FUZZ_CHECK(reference::SameBits(state.MonthlyPayment, payment), "MonthlyPayment %a, text reads %a",
               state.MonthlyPayment, payment);
    FUZZ_CHECK(reference::SameBits(state.MonthCount, months), "MonthCount %a, text gives %a", state.MonthCount, months);
}

// What a finished calculation shows, whatever the plan.
void CheckFinishedTexts(const SavingsPlan& plan, std::string_view separator) {
    const bool amountShown = !plan.FinalAmountText().empty();
    const bool interestShown = !plan.InterestText().empty();
    FUZZ_CHECK(
        (plan.Overflow() && !amountShown && !interestShown) || (!plan.Overflow() && amountShown && interestShown),
        "finished with overflow %d, amount \"%s\", interest \"%s\"", plan.Overflow(), plan.FinalAmountText().c_str(),
        plan.InterestText().c_str());
    if (plan.Overflow()) {
        return;
    }
    const CurrencyValue stored = plan.State().FinalAmount;
    const std::optional<std::int64_t> back = reference::ParseCurrencyText(plan.FinalAmountText(), separator);
    FUZZ_CHECK(back && *back == stored, "amount text \"%s\" does not read back to the stored %lld",
               plan.FinalAmountText().c_str(), static_cast<long long>(stored));
    if (stored >= -(std::int64_t{1} << 53) && stored <= (std::int64_t{1} << 53)) {
        const std::string period = reference::Replaced(plan.FinalAmountText(), separator, ".");
        FUZZ_CHECK(reference::SameBits(ReadNumber(period), CurrencyAsDouble(stored)),
                   "amount text \"%s\" reads %a, the stored amount is %a", period.c_str(), ReadNumber(period),
                   CurrencyAsDouble(stored));
    }
    const std::optional<CurrencyValue> fromBalance = ToCurrency(plan.State().Balance);
    FUZZ_CHECK(fromBalance && *fromBalance == stored, "stored balance %a does not round to the stored amount %lld",
               plan.State().Balance, static_cast<long long>(stored));
    FUZZ_CHECK(reference::SignificantDigits(plan.InterestText()) <= 15, "interest \"%s\" has more than 15 digits",
               plan.InterestText().c_str());
    FUZZ_CHECK(reference::Occurrences(plan.InterestText(), separator) <= 1, "interest \"%s\"",
               plan.InterestText().c_str());
}

// The finished plan against the outcome its definition gives.
void CheckAgainstReference(const SavingsPlan& plan, const reference::PlanOutcome& expected,
                           std::string_view separator) {
    FUZZ_CHECK(plan.Overflow() == expected.overflow, "overflow %d, the plan's definition gives %d", plan.Overflow(),
               expected.overflow);
    if (expected.overflow) {
        return;
    }
    FUZZ_CHECK(reference::SameBits(plan.State().Balance, expected.balance), "balance %a, every step gives %a",
               plan.State().Balance, expected.balance);
    FUZZ_CHECK(plan.State().FinalAmount == expected.amount, "amount %lld, expected %lld",
               static_cast<long long>(plan.State().FinalAmount), static_cast<long long>(expected.amount));
    const std::string interest = reference::NumberText(expected.interest, separator);
    FUZZ_CHECK(plan.InterestText() == interest, "interest \"%s\", expected \"%s\" (%a)", plan.InterestText().c_str(),
               interest.c_str(), expected.interest);
}

// The same plan through PlanRun in slices of a few steps.
void CheckSmallSlices(const PlanState& inputs, std::uint64_t slice, const reference::PlanOutcome& expected) {
    PlanRun run(inputs);
    const double steps = inputs.MonthCount >= 1.0 ? std::floor(inputs.MonthCount) : 0.0;
    FUZZ_CHECK(run.StepCount() == steps, "StepCount %a for MonthCount %a", run.StepCount(), inputs.MonthCount);
    FUZZ_CHECK(run.PaymentCount() == 1.0 + steps, "PaymentCount %a", run.PaymentCount());
    double progress = run.Progress();
    for (std::uint64_t calls = 0; !run.Advance(slice); ++calls) {
        FUZZ_CHECK(calls <= static_cast<std::uint64_t>(steps), "a run of %g steps is not over after %llu slices", steps,
                   static_cast<unsigned long long>(calls));
        FUZZ_CHECK(run.Progress() >= progress && run.Progress() <= 1.0, "progress %g after %g", run.Progress(),
                   progress);
        progress = run.Progress();
    }
    FUZZ_CHECK(run.Finished() && run.Progress() == 1.0, "finished run with progress %g", run.Progress());
    FUZZ_CHECK(static_cast<double>(run.StepsComputed()) <= steps, "%llu steps computed out of %g",
               static_cast<unsigned long long>(run.StepsComputed()), steps);
    const std::optional<CurrencyValue> amount = run.OverflowCertain() ? std::nullopt : ToCurrency(run.Balance());
    bool overflow = !amount.has_value();
    if (amount) {
        overflow =
            !std::isfinite((CurrencyAsDouble(*amount) - inputs.Capital) - run.PaymentCount() * inputs.MonthlyPayment);
    }
    FUZZ_CHECK(overflow == expected.overflow, "slices of %llu: overflow %d, expected %d",
               static_cast<unsigned long long>(slice), overflow, expected.overflow);
    if (!overflow) {
        FUZZ_CHECK(reference::SameBits(run.Balance(), expected.balance),
                   "slices of %llu: balance %a, every step gives %a", static_cast<unsigned long long>(slice),
                   run.Balance(), expected.balance);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FUZZ_CHECK(std::strcmp(std::localeconv()->decimal_point, ".") == 0, "the fuzz target runs under the C locale");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Inputs inputs = Split(data, size);
    const std::string_view separator = kSeparators[inputs.options & 3];
    const bool typed = (inputs.options & 4) != 0;
    const int slicesAllowed = (inputs.options & 8) != 0 ? 2 : 1;
    const std::uint64_t smallSlice = 1 + ((inputs.options >> 4) & 7);

    SavingsPlan plan{std::string(separator)};
    plan.ResetPlan();
    CheckResultsEmpty(plan, "after ResetPlan");
    for (int box = 0; box < 4; ++box) {
        Edit(plan, kBoxes[box], inputs.texts[box], typed);
    }
    CheckStoredFigures(plan, inputs);

    const PlanState before = plan.State();
    int calls = 0;
    double lastProgress = 0.0;
    const SavingsPlan::KeepGoing keepGoing = [&](double progress) {
        FUZZ_CHECK(progress >= lastProgress && progress <= 1.0, "progress %g after %g", progress, lastProgress);
        lastProgress = progress;
        return ++calls < slicesAllowed;
    };
    const bool finished = plan.CalculatePlan(keepGoing);

    const std::uint64_t stepLimit = static_cast<std::uint64_t>(slicesAllowed) * SavingsPlan::kSliceSteps + 8;
    const reference::PlanOutcome expected =
        reference::Plan(before.Capital, before.MonthlyRate, before.MonthlyPayment, before.MonthCount, stepLimit);

    if (!finished) {
        FUZZ_CHECK(calls == slicesAllowed, "stopped after %d calls of keepGoing, %d allowed", calls, slicesAllowed);
        CheckResultsEmpty(plan, "after a stopped run");
        FUZZ_CHECK(SameState(plan.State(), before), "a stopped run changed the plan's values");
    } else {
        FUZZ_CHECK(SameInputs(plan.State(), before), "a calculation changed the figures");
        CheckFinishedTexts(plan, separator);
        FUZZ_CHECK(expected.known,
                   "the run finished after %d slices, but stepping the plan's definition %llu steps "
                   "does not tell its outcome",
                   calls + 1, static_cast<unsigned long long>(stepLimit));
        CheckAgainstReference(plan, expected, separator);
    }
    if (expected.repeatFound && expected.repeatStep + 4 <= SavingsPlan::kSliceSteps) {
        FUZZ_CHECK(finished && calls == 0, "the balance repeats at step %llu, yet the run went past its first slice",
                   static_cast<unsigned long long>(expected.repeatStep));
    }

    if (before.MonthCount < kSmallSliceSteps + 1.0) {
        CheckSmallSlices(before, smallSlice, expected);
    }

    if (finished) {
        // An edit after a result empties it and, with the same text, keeps every figure; the plan then
        // calculates the same result again.
        const std::string firstAmount = plan.FinalAmountText();
        const std::string firstInterest = plan.InterestText();
        const bool firstOverflow = plan.Overflow();
        const int box = (inputs.options >> 4) & 3;
        plan.OnTextChanged(kBoxes[box], inputs.texts[box]);
        CheckResultsEmpty(plan, "after an edit following a result");
        FUZZ_CHECK(SameInputs(plan.State(), before), "an edit with the same text changed the figures");
        if (calls == 0) {
            FUZZ_CHECK(plan.CalculatePlan(keepGoing), "a run that ended in its first slice did not end again");
            FUZZ_CHECK(plan.FinalAmountText() == firstAmount && plan.InterestText() == firstInterest &&
                           plan.Overflow() == firstOverflow,
                       "the same plan gave \"%s\" / \"%s\", then \"%s\" / \"%s\"", firstAmount.c_str(),
                       firstInterest.c_str(), plan.FinalAmountText().c_str(), plan.InterestText().c_str());
        }
    }
    return 0;
}
