#include "calculator/plan_run.h"
#include "calculator/number_texts.h"

#include <gtest/gtest.h>

#include <ostream>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

PlanState Plan(double capital, double monthlyRate, double payment, double months) {
    PlanState state;
    state.Capital = capital;
    state.MonthlyRate = monthlyRate;
    state.MonthlyPayment = payment;
    state.MonthCount = months;
    return state;
}

// Every step, one after the other, as the plan defines them.
double EveryStep(const PlanState& s, std::uint64_t steps) {
    const double growth = 1.0 + s.MonthlyRate;
    double balance = s.Capital + s.MonthlyPayment;
    for (std::uint64_t k = 0; k < steps; ++k) {
        balance = balance * growth + s.MonthlyPayment;
    }
    return balance;
}

std::uint64_t Bits(double x) { return std::bit_cast<std::uint64_t>(x); }

PlanRun RunToEnd(const PlanState& state, std::uint64_t slice = std::uint64_t{1} << 20) {
    PlanRun run(state);
    while (!run.Advance(slice)) {
    }
    return run;
}

struct CountCase {
    const char* name;
    double months;
    double steps;
};

// Rows show by name in test listings, not as bytes.
void PrintTo(const CountCase& c, std::ostream* out) { *out << c.name; }

class StepCountTest : public testing::TestWithParam<CountCase> {};

TEST_P(StepCountTest, CountsWholeMonthsFromOne) {
    const PlanRun run(Plan(100, 0.01, 10, GetParam().months));
    EXPECT_EQ(run.StepCount(), GetParam().steps);
    EXPECT_EQ(run.PaymentCount(), 1.0 + GetParam().steps);
}

INSTANTIATE_TEST_SUITE_P(Months, StepCountTest,
                         testing::Values(CountCase{"None", 0.0, 0.0}, CountCase{"BelowOne", 0.99, 0.0},
                                         CountCase{"Negative", -12.0, 0.0},
                                         CountCase{"NotANumber", std::numeric_limits<double>::quiet_NaN(), 0.0},
                                         CountCase{"One", 1.0, 1.0}, CountCase{"Fraction", 3.6, 3.0},
                                         CountCase{"YearAndHalf", 18.0, 18.0},
                                         CountCase{"TwoTo53PlusTwo", 9007199254740994.0, 9007199254740994.0},
                                         CountCase{"TwoTo64", 18446744073709551616.0, 18446744073709551616.0},
                                         CountCase{"Huge", 1.2e300, 1.2e300}),
                         [](const testing::TestParamInfo<CountCase>& row) { return std::string(row.param.name); });

TEST(PlanRunTest, WorkedPlanMatchesEveryStep) {
    const PlanState state = Plan(100, 12.0 / 1200.0, 10, 12);
    const PlanRun run = RunToEnd(state);
    EXPECT_EQ(run.Balance(), 250.77578344648637);
    EXPECT_EQ(run.StepsComputed(), 12u);
    EXPECT_FALSE(run.OverflowCertain());
}

TEST(PlanRunTest, SlicesOfAnySizeGiveTheSameBalance) {
    const PlanState state = Plan(1000, 3.5 / 1200.0, 150, 301);
    const std::uint64_t expected = Bits(EveryStep(state, 301));
    for (const std::uint64_t slice : {1u, 2u, 3u, 7u, 64u, 300u, 301u, 1000u}) {
        PlanRun run(state);
        double last = 0.0;
        while (!run.Advance(slice)) {
            EXPECT_GE(run.Progress(), last);
            EXPECT_LT(run.Progress(), 1.0);
            last = run.Progress();
        }
        EXPECT_EQ(Bits(run.Balance()), expected) << "slice " << slice;
        EXPECT_EQ(run.StepsComputed(), 301u);
        EXPECT_EQ(run.Progress(), 1.0);
    }
}

// A plan that settles after a few thousand steps must give with 1e300 months what it gives with a count
// that can be run step by step.
struct SettleCase {
    const char* name;
    PlanState plan;     // MonthCount is the count run step by step
    double hugeMonths;  // same parity as the plan's count
};

// Rows show by name in test listings, not as bytes.
void PrintTo(const SettleCase& c, std::ostream* out) { *out << c.name; }

class EarlyExitTest : public testing::TestWithParam<SettleCase> {};

TEST_P(EarlyExitTest, HugeCountsEndAsEveryStepWould) {
    const SettleCase& c = GetParam();
    const double expected = EveryStep(c.plan, static_cast<std::uint64_t>(c.plan.MonthCount));
    PlanState huge = c.plan;
    huge.MonthCount = c.hugeMonths;
    const PlanRun run = RunToEnd(huge);
    EXPECT_EQ(Bits(run.Balance()), Bits(expected)) << run.Balance() << " vs " << expected;
    EXPECT_LT(run.StepsComputed(), 200000u);
    EXPECT_EQ(run.StepCount(), std::floor(c.hugeMonths));
}

INSTANTIATE_TEST_SUITE_P(Plans, EarlyExitTest,
                         testing::Values(SettleCase{"NothingMoves", Plan(100, 0, 0, 10), 1e300},
                                         SettleCase{"ConvergesToFixedPoint", Plan(100, -0.01, 10, 20000), 1.2e300},
                                         SettleCase{"DecaysToZero", Plan(5000, -0.5, 0, 3000), 18446744073709551616.0},
                                         SettleCase{"AlternatesEvenCount", Plan(3, -2.0, 0, 1000), 9007199254740992.0},
                                         SettleCase{"AlternatesOddCount", Plan(3, -2.0, 0, 1001), 4503599627370497.0},
                                         SettleCase{"InfinityAlternatesEven", Plan(1, -4.0, 0, 2000), 1e300},
                                         SettleCase{"InfinityAlternatesOdd", Plan(1, -4.0, 0, 2001),
                                                    4503599627370497.0},
                                         SettleCase{"ZeroSignSettles", Plan(-0.0, 0, 0, 9), 1e20},
                                         SettleCase{"NotANumberStays", Plan(0, kInf, 0, 10), 1e300}),
                         [](const testing::TestParamInfo<SettleCase>& row) { return std::string(row.param.name); });

TEST(PlanRunTest, GrowthPastTheAmountRangeEndsAsOverflow) {
    // 10^9 years at 5 %, and a zero rate with payments that pass the range long before the last month.
    for (const PlanState& state : {Plan(100, 5.0 / 1200.0, 10, 1.2e10), Plan(0, 0, 1e12, 1.2e10)}) {
        const PlanRun run = RunToEnd(state);
        EXPECT_TRUE(run.OverflowCertain());
        EXPECT_FALSE(ToCurrency(run.Balance()).has_value());
        EXPECT_LT(run.StepsComputed(), 10000u);
    }
}

TEST(PlanRunTest, OverflowKnownBeforeAnyStep) {
    // Payments that no double can total, an infinite capital or an endless count leave no interest to show.
    for (const PlanState& state :
         {Plan(0, 0, 1e300, 1e10), Plan(kInf, 0, 1, 12), Plan(0, 0, 0, kInf), Plan(0, 0, -1e300, 1e10)}) {
        const PlanRun run(state);
        EXPECT_TRUE(run.Finished());
        EXPECT_TRUE(run.OverflowCertain());
        EXPECT_EQ(run.StepsComputed(), 0u);
    }
}

TEST(PlanRunTest, NoGrowthExitWhenTheBalanceCanComeBack) {
    // Beyond the range but pulled back by negative payments: the loop must run on, and end within range.
    const PlanState state = Plan(1e15, 0, -1e13, 120);
    const PlanRun run = RunToEnd(state);
    EXPECT_FALSE(run.OverflowCertain());
    EXPECT_EQ(run.Balance(), EveryStep(state, 120));
    EXPECT_TRUE(ToCurrency(run.Balance()).has_value());
}

// Many random plans, negative, zero and huge figures included: the loop with its early exits gives the
// bits that running every step gives, and calls an overflow certain only where every step leads to one.
TEST(PlanRunProperty, EarlyExitsAreExact) {
    const char* countText = std::getenv("ORVELIN_PROPERTY_PLANS");
    const int plans = countText ? std::atoi(countText) : 20000;
    std::mt19937_64 random(20261222);
    const double capitals[] = {0, -0.0, 1, 100, -250.5, 1e6, 9.2e14, -9.2e14, 1e15, 1e300, -1e300, 5e-324};
    const double rates[] = {0, 0.01, -0.01, 1e-4, -1e-4, -1, -2, -3, 1, 10, 1e6, -1e6, 1e-17, 0.5, -0.999};
    const double payments[] = {0, -0.0, 10, -10, 0.1, 1e9, -1e9, 1e12, 1e300, 3.3333};
    int endedEarly = 0;
    for (int i = 0; i < plans; ++i) {
        auto pick = [&](const auto& values) {
            const double v = values[random() % std::size(values)];
            // Half the time stir the value a little, so the plans are not only the listed ones.
            return random() % 2 ? v : v * (1.0 + static_cast<double>(random() % 1000) / 997.0);
        };
        const std::uint64_t steps = random() % 3000;
        const PlanState state = Plan(pick(capitals), pick(rates), pick(payments),
                                     static_cast<double>(steps) + static_cast<double>(random() % 100) / 100.0);
        const PlanRun run = RunToEnd(state, 1 + random() % 700);
        const double expected = EveryStep(state, steps);
        ASSERT_EQ(run.StepCount(), static_cast<double>(steps));
        if (run.StepsComputed() < steps) {
            ++endedEarly;
        }
        const std::optional<CurrencyValue> amount = ToCurrency(expected);
        const double interest = amount ? (CurrencyAsDouble(*amount) - state.Capital) -
                                             (1.0 + static_cast<double>(steps)) * state.MonthlyPayment
                                       : kInf;
        if (run.OverflowCertain()) {
            ASSERT_TRUE(!amount || !std::isfinite(interest))
                << "plan " << i << ": overflow called but every step gives " << expected;
        } else {
            ASSERT_EQ(Bits(run.Balance()), Bits(expected))
                << "plan " << i << ": " << state.Capital << ", " << state.MonthlyRate << ", " << state.MonthlyPayment
                << ", " << steps << " steps";
        }
    }
    // The sample must exercise the exits, or the comparison above proves little.
    EXPECT_GT(endedEarly, plans / 10);
}

}  // namespace
