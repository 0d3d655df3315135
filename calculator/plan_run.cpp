#include "calculator/plan_run.h"

#include "calculator/number_texts.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kTwoTo64 = 18446744073709551616.0;

bool SameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

// The balance nearest zero, on each side, whose amount no longer fits: found from the rounded quotient by
// walking to the exact boundary, so that the loop's range test agrees with ToCurrency to the last bit.
double FirstTooFar(double direction) {
    double x = direction * (9223372036854775808.0 / 10000.0);
    while (!ToCurrency(std::nextafter(x, 0.0))) {
        x = std::nextafter(x, 0.0);
    }
    while (ToCurrency(x)) {
        x = std::nextafter(x, direction * kInfinity);
    }
    return x;
}

}  // namespace

PlanRun::PlanRun(const PlanState& inputs)
    : growth_(1.0 + inputs.MonthlyRate),
      payment_(inputs.MonthlyPayment),
      lower_(-kInfinity),
      upper_(kInfinity),
      stepCount_(inputs.MonthCount >= 1.0 ? std::floor(inputs.MonthCount) : 0.0),
      unbounded_(stepCount_ >= kTwoTo64),
      stepsLeft_(unbounded_ ? 0 : static_cast<std::uint64_t>(stepCount_)),
      balance_(inputs.Capital + inputs.MonthlyPayment) {
    // A step cannot bring the balance nearer zero when the rate is not negative and the payment pushes
    // the same way: once out of range on that side, it stays out.
    static const double firstTooHigh = FirstTooFar(1.0);
    static const double firstTooLow = FirstTooFar(-1.0);
    if (growth_ >= 1.0 && payment_ >= 0.0) {
        upper_ = firstTooHigh;
    }
    if (growth_ >= 1.0 && payment_ <= 0.0) {
        lower_ = firstTooLow;
    }
    // The interest subtracts every payment and the capital from the amount: when either is beyond a
    // double, no balance can give a figure to show, and there is nothing to run.
    if (!std::isfinite(PaymentCount() * payment_) || !std::isfinite(inputs.Capital)) {
        overflowCertain_ = true;
        finished_ = true;
    } else if (!unbounded_ && stepsLeft_ == 0) {
        finished_ = true;
    }
}

bool PlanRun::StepsLeftEven() const {
    // A count of 2^64 or more is a double with at least eleven zero bits at the bottom: even.
    return unbounded_ ? stepsDone_ % 2 == 0 : stepsLeft_ % 2 == 0;
}

void PlanRun::Finish(double balance) {
    balance_ = balance;
    finished_ = true;
}

void PlanRun::HandleExit(double before, double middle, double after) {
    if (SameBits(after, before)) {
        // The balance comes back every second step (or every step): the parity of what is left decides.
        Finish(SameBits(middle, before) || StepsLeftEven() ? after : middle);
    } else if (std::isfinite(after) && (after >= upper_ || after <= lower_)) {
        overflowCertain_ = true;
        Finish(after);
    }
    // Otherwise the balance is not finite and has not settled yet, or a zero changed its sign: stepping on
    // settles it within a step or two.
}

bool PlanRun::Advance(std::uint64_t maxSteps) {
    std::uint64_t budget = maxSteps;
    const double growth = growth_;
    const double payment = payment_;
    const double lower = lower_;
    const double upper = upper_;
    while (!finished_ && budget > 0) {
        const std::uint64_t steps = unbounded_ ? budget : std::min(budget, stepsLeft_);
        // Two steps per turn, so that one test per two steps watches for a repeat and for the range; the
        // test is off the multiply-add chain, which alone sets the pace.
        double before = balance_;
        double middle = 0.0;
        double after = 0.0;
        bool left = false;
        std::uint64_t pairs = 0;
        for (const std::uint64_t allPairs = steps / 2; pairs < allPairs;) {
            middle = before * growth + payment;
            after = middle * growth + payment;
            ++pairs;
            if (!(after > lower && after < upper) || after == before) {
                left = true;
                break;
            }
            before = after;
        }
        std::uint64_t taken = 2 * pairs;
        if (left) {
            balance_ = after;
        } else {
            if (taken < steps) {
                before = before * growth + payment;
                ++taken;
            }
            balance_ = before;
        }
        stepsDone_ += taken;
        budget -= taken;
        if (!unbounded_) {
            stepsLeft_ -= taken;
        }
        if (left) {
            HandleExit(before, middle, after);
        }
        if (!finished_ && !unbounded_ && stepsLeft_ == 0) {
            finished_ = true;
        }
    }
    return finished_;
}

double PlanRun::Progress() const {
    if (finished_ || stepCount_ == 0.0) {
        return 1.0;
    }
    return static_cast<double>(stepsDone_) / stepCount_;
}
