/*
 * Drives SavingsPlan the way a window would: text edits go in box by box, CalculatePlan turns the
 * stored figures into a balance, and the tests read back the two result texts, the overflow flag
 * and the stored state. An edit empties both results, and only a completed calculation within
 * range fills them again. The return value of CalculatePlan tells whether the run completed, while
 * Overflow tells whether its amount could be shown. Several tests calculate twice on one plan, to
 * check that neither an overflow nor a stopped run spoils the next calculation.
 */
#include "calculator/savings_plan.h"
#include "worked_plans.h"

#include <gtest/gtest.h>

#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The plans every layer is checked with, and those that only the core's arithmetic needs.
std::vector<WorkedPlan> WorkedCases() {
    std::vector<WorkedPlan> cases(std::begin(kWorkedPlans), std::end(kWorkedPlans));
    // In the first row 0.3 years are 3.6 months, of which 3 whole ones count. With the payment
    // made at the start that is 4 payments of 10, so the interest is 143.6341 - 100 - 40.
    cases.insert(
        cases.end(),
        {WorkedPlan{"ThreeAndAHalfMonths", "100", "12", "10", "0.3", "143.6341", "3.63409999999999"},
         WorkedPlan{"NegativeRate", "1000", "-5", "20", "3", "1547.5432", "-192.4568"},
         WorkedPlan{"LongPlan", "5000", "3.5", "150", "25", "84123.6211", "33973.6211"},
         // A fused multiply-add in the loop would end at ...1903.
         WorkedPlan{"SeparateRounding", "12345000000", "3", "333.33", "5", "14340181104.1902", "1995160771.0602"}});
    return cases;
}

// Expected texts are written with a point. Only the first one is replaced, and a whole number such
// as "110" comes back unchanged.
std::string WithSeparator(std::string text, const std::string& separator) {
    const std::size_t at = text.find('.');
    return at == std::string::npos ? text : text.replace(at, 1, separator);
}

// Types each figure into its box character by character, as the window feeds every change.
void TypeInto(SavingsPlan& plan, PlanBox box, const std::string& text) {
    // "0.3" arrives as "0", "0." and "0.3", so unfinished figures must be accepted too. An empty
    // text would make no edit at all.
    for (std::size_t length = 1; length <= text.size(); ++length) {
        plan.OnTextChanged(box, std::string_view(text).substr(0, length));
        EXPECT_TRUE(plan.FinalAmountText().empty());
        EXPECT_TRUE(plan.InterestText().empty());
    }
}

class WorkedResultsTest : public testing::TestWithParam<std::tuple<WorkedPlan, std::string>> {};

TEST_P(WorkedResultsTest, TypedFiguresGiveTheResultTexts) {
    const auto& [c, separator] = GetParam();
    SavingsPlan plan(separator);
    plan.ResetPlan();
    TypeInto(plan, PlanBox::Capital, c.capital);
    TypeInto(plan, PlanBox::Rate, c.rate);
    TypeInto(plan, PlanBox::Payment, c.payment);
    TypeInto(plan, PlanBox::Years, c.years);
    ASSERT_TRUE(plan.CalculatePlan());
    EXPECT_FALSE(plan.Overflow());
    // The figures are typed with a point under both separators; only the results follow the plan's
    // separator.
    EXPECT_EQ(plan.FinalAmountText(), WithSeparator(c.finalAmount, separator));
    EXPECT_EQ(plan.InterestText(), WithSeparator(c.interest, separator));
    // Pressing again without an edit shows the same.
    ASSERT_TRUE(plan.CalculatePlan());
    EXPECT_EQ(plan.FinalAmountText(), WithSeparator(c.finalAmount, separator));
}

INSTANTIATE_TEST_SUITE_P(Plans, WorkedResultsTest,
                         testing::Combine(testing::ValuesIn(WorkedCases()),
                                          testing::Values(std::string("."), std::string(","))),
                         [](const testing::TestParamInfo<std::tuple<WorkedPlan, std::string>>& row) {
                             // Combine runs each plan under both separators, and test names must
                             // be unique within a suite, hence the suffix.
                             return std::string(std::get<0>(row.param).name) +
                                    (std::get<1>(row.param)[0] == ',' ? "French" : "English");
                         });

TEST(SavingsPlanTest, EachEditStoresItsBoxAndEmptiesBothResults) {
    SavingsPlan plan(",");
    plan.ResetPlan();
    plan.OnTextChanged(PlanBox::Rate, "1");
    // The box takes percent per year, the state a monthly fraction: 1 / 100 / 12 = 1 / 1200.
    EXPECT_EQ(plan.State().MonthlyRate, 1.0 / 1200.0);
    plan.OnTextChanged(PlanBox::Rate, "12");
    EXPECT_EQ(plan.State().MonthlyRate, 12.0 / 1200.0);
    plan.OnTextChanged(PlanBox::Rate, "3,5");
    // Reading stops at the comma even though this plan writes its results with one, so "3,5"
    // counts as 3.
    EXPECT_EQ(plan.State().MonthlyRate, 3.0 / 1200.0);
    plan.OnTextChanged(PlanBox::Years, "1.5");
    EXPECT_EQ(plan.State().MonthCount, 18.0);
    plan.OnTextChanged(PlanBox::Years, "-2");
    // A negative count is stored as typed; it is the calculation that treats it as no months.
    EXPECT_EQ(plan.State().MonthCount, -24.0);
    plan.OnTextChanged(PlanBox::Capital, "100");
    plan.OnTextChanged(PlanBox::Payment, "10");
    EXPECT_EQ(plan.State().Capital, 100.0);
    EXPECT_EQ(plan.State().MonthlyPayment, 10.0);
    EXPECT_EQ(plan.State().MonthlyRate, 3.0 / 1200.0);  // the other boxes are left alone

    ASSERT_TRUE(plan.CalculatePlan());
    // With -24 months no step runs, which leaves the capital and the payment made at the start:
    // 100 + 10.
    EXPECT_EQ(plan.FinalAmountText(), "110");
    plan.OnTextChanged(PlanBox::Capital, "100x");  // same value, still an edit
    EXPECT_EQ(plan.State().Capital, 100.0);
    EXPECT_TRUE(plan.FinalAmountText().empty());
    EXPECT_TRUE(plan.InterestText().empty());
}

TEST(SavingsPlanTest, CalculationKeepsBalanceAndFinalAmount) {
    SavingsPlan plan(".");
    plan.OnTextChanged(PlanBox::Capital, "100");
    plan.OnTextChanged(PlanBox::Rate, "12");
    plan.OnTextChanged(PlanBox::Payment, "10");
    plan.OnTextChanged(PlanBox::Years, "1");
    ASSERT_TRUE(plan.CalculatePlan());
    EXPECT_EQ(plan.State().Balance, 250.77578344648637);
    // The final amount is held in ten-thousandths, so 250.77578... rounds to 250.7758 and is
    // stored as 2507758.
    EXPECT_EQ(plan.State().FinalAmount, 2507758);
}

struct OverflowCase {
    const char* name;
    const char* capital;
    const char* rate;
    const char* payment;
    const char* years;
    // Also tells whether both result texts must be empty.
    bool overflow;
};

// Rows show by name in test listings, not as bytes.
void PrintTo(const OverflowCase& c, std::ostream* out) { *out << c.name; }

class OverflowTest : public testing::TestWithParam<OverflowCase> {};

TEST_P(OverflowTest, ReportsAnOverflowInsteadOfAnAmount) {
    const OverflowCase& c = GetParam();
    SavingsPlan plan(",");
    plan.OnTextChanged(PlanBox::Capital, c.capital);
    plan.OnTextChanged(PlanBox::Rate, c.rate);
    plan.OnTextChanged(PlanBox::Payment, c.payment);
    plan.OnTextChanged(PlanBox::Years, c.years);
    // An overflow still counts as a completed run; only a stopped one returns false.
    ASSERT_TRUE(plan.CalculatePlan());
    EXPECT_EQ(plan.Overflow(), c.overflow);
    EXPECT_EQ(plan.FinalAmountText().empty(), c.overflow);
    EXPECT_EQ(plan.InterestText().empty(), c.overflow);
    // The figures stay as they were, so a corrected one can be calculated at once.
    plan.OnTextChanged(PlanBox::Years, "0");
    // With zero years no growth is applied, so the rate left over from the row cannot matter,
    // however large, and the result is 1 + 1.
    plan.OnTextChanged(PlanBox::Capital, "1");
    plan.OnTextChanged(PlanBox::Payment, "1");
    ASSERT_TRUE(plan.CalculatePlan());
    EXPECT_FALSE(plan.Overflow());
    EXPECT_EQ(plan.FinalAmountText(), "2");
}

// The first four rows sit on either side of the limits. Doubles of this size are 0.125 apart, so
// -922337203685477.625 is the one nearest to the lower limit of -922337203685477.5808, and
// -922337203685477.75 is the next one down. The last row has only zero amounts, so its overflow
// can come from the rate alone.
INSTANTIATE_TEST_SUITE_P(Plans, OverflowTest,
                         testing::Values(OverflowCase{"LargestAmountFits", "922337203685477", "0", "0", "0", false},
                                         OverflowCase{"NextAmountDoesNot", "922337203685478", "0", "0", "0", true},
                                         OverflowCase{"MostNegativeFits", "-922337203685477.625", "0", "0", "0", false},
                                         OverflowCase{"BelowMostNegative", "-922337203685477.75", "0", "0", "0", true},
                                         OverflowCase{"CapitalTooLargeToRead", "1e400", "0", "0", "1", true},
                                         OverflowCase{"BalanceBeyondDoubles", "1e308", "1e6", "0", "1", true},
                                         OverflowCase{"BillionYearsAtFivePercent", "100", "5", "10", "1e9", true},
                                         OverflowCase{"PaymentsBeyondDoubles", "0", "-1200", "1e300", "1e10", true},
                                         OverflowCase{"EndlessYears", "100", "0", "0", "1e400", true},
                                         OverflowCase{"RateTooLargeToRead", "0", "1e400", "0", "1", true}),
                         [](const testing::TestParamInfo<OverflowCase>& row) { return std::string(row.param.name); });

TEST(SavingsPlanTest, HugeCountThatSettlesEndsWithItsResult) {
    // Nothing changes month to month, so 10^298 years take no time and the interest stays 0.
    SavingsPlan plan(",");
    // Rate and payment are never typed and count as 0, so the first step already repeats the
    // balance and the run can end there.
    plan.OnTextChanged(PlanBox::Capital, "100");
    plan.OnTextChanged(PlanBox::Years, "1e298");
    ASSERT_TRUE(plan.CalculatePlan());
    EXPECT_EQ(plan.FinalAmountText(), "100");
    EXPECT_EQ(plan.InterestText(), "0");
}

TEST(SavingsPlanTest, StoppedRunLeavesNoResult) {
    SavingsPlan plan(",");
    plan.OnTextChanged(PlanBox::Capital, "100");
    plan.OnTextChanged(PlanBox::Payment, "1");
    plan.OnTextChanged(PlanBox::Years, "1e9");  // twelve billion months, growing by one each
    int asked = 0;
    double lastProgress = -1.0;
    // Progress starts below zero so that a first report of 0 would also pass as an increase. The
    // balance grows on but stays within range, so no early exit ends this run before the callback
    // does.
    const bool completed = plan.CalculatePlan([&](double progress) {
        EXPECT_GT(progress, lastProgress);
        lastProgress = progress;
        // Answers true twice and false on the third call, which must then be the last one.
        return ++asked < 3;
    });
    EXPECT_FALSE(completed);
    EXPECT_EQ(asked, 3);
    EXPECT_TRUE(plan.FinalAmountText().empty());
    EXPECT_TRUE(plan.InterestText().empty());
    EXPECT_FALSE(plan.Overflow());
    // The partial balance is not kept either.
    EXPECT_EQ(plan.State().Balance, 0.0);
    // The figures are still there: a shorter plan runs right after.
    plan.OnTextChanged(PlanBox::Years, "1");
    ASSERT_TRUE(plan.CalculatePlan());
    // Twelve months make 13 payments of 1, counting the one at the start: 100 + 13.
    EXPECT_EQ(plan.FinalAmountText(), "113");
}

}  // namespace
