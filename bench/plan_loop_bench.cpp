// The monthly loop against the bare chain of its two operations, side by side in one run. The ratio of
// the two is what bench/loop_ratio.sh reports.
#include "calculator/plan_run.h"
#include "calculator/savings_plan.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

// A plan that neither settles nor leaves the amount's range within its steps, so every step runs.
constexpr double kCapital = 100.0;
constexpr double kMonthlyRate = 0.12 / 1200.0;
constexpr double kPayment = 10.0;

void BM_BareLoop(benchmark::State& state) {
    const auto steps = static_cast<std::uint64_t>(state.range(0));
    for (auto _ : state) {
        double rate = kMonthlyRate;
        double payment = kPayment;
        double capital = kCapital;
        benchmark::DoNotOptimize(rate);
        benchmark::DoNotOptimize(payment);
        benchmark::DoNotOptimize(capital);
        const double growth = 1.0 + rate;
        double balance = capital + payment;
        for (std::uint64_t k = 0; k < steps; ++k) {
            balance = balance * growth + payment;
        }
        benchmark::DoNotOptimize(balance);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_PlanRun(benchmark::State& state) {
    PlanState plan;
    plan.Capital = kCapital;
    plan.MonthlyRate = kMonthlyRate;
    plan.MonthlyPayment = kPayment;
    plan.MonthCount = static_cast<double>(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(plan);
        PlanRun run(plan);
        run.Advance(UINT64_MAX);
        benchmark::DoNotOptimize(run.Balance());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The whole calculation as "Calculer" runs it, from the typed figures to the two texts.
void BM_BillionYearsAtFivePercent(benchmark::State& state) {
    SavingsPlan plan(",");
    plan.OnTextChanged(PlanBox::Capital, "100");
    plan.OnTextChanged(PlanBox::Rate, "5");
    plan.OnTextChanged(PlanBox::Payment, "10");
    plan.OnTextChanged(PlanBox::Years, "1e9");
    for (auto _ : state) {
        plan.CalculatePlan();
        benchmark::DoNotOptimize(plan.Overflow());
    }
}

}  // namespace

BENCHMARK(BM_BareLoop)->Arg(100000);
BENCHMARK(BM_PlanRun)->Arg(100000);
BENCHMARK(BM_BillionYearsAtFivePercent)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
