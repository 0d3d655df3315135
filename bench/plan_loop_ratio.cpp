// The monthly loop against the bare chain of its two operations, as bench/plan_loop_bench.cpp measures
// them, for where Google Benchmark is not to be had (the mingw-w64 build, run under wine): the same two
// loops and constants, timed with std::chrono in many short samples that alternate between the two, after
// a warm-up. Prints the median time per step of each and their ratio.
// Usage: plan_loop_ratio [rounds]
#include "calculator/plan_run.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// A plan that neither settles nor leaves the amount's range within its steps, so every step runs.
constexpr double kCapital = 100.0;
constexpr double kMonthlyRate = 0.12 / 1200.0;
constexpr double kPayment = 10.0;
constexpr std::uint64_t kSteps = 100000;
// Runs per sample: a sample lasts a few milliseconds, far above the clock's step, and short enough that
// an interruption spoils one sample rather than shifting all of them.
constexpr int kRunsPerSample = 8;
constexpr int kDefaultRounds = 301;

// Read before each run and written after it, so that the compiler can neither fold the loop into a
// constant nor drop it: what benchmark::DoNotOptimize does.
volatile double inputCapital = kCapital;
volatile double inputRate = kMonthlyRate;
volatile double inputPayment = kPayment;
volatile double sink = 0.0;

void BareLoop() {
    const double rate = inputRate;
    const double payment = inputPayment;
    const double capital = inputCapital;
    const double growth = 1.0 + rate;
    double balance = capital + payment;
    for (std::uint64_t k = 0; k < kSteps; ++k) {
        balance = balance * growth + payment;
    }
    sink = balance;
}

void MonthlyLoop() {
    PlanState plan;
    plan.Capital = inputCapital;
    plan.MonthlyRate = inputRate;
    plan.MonthlyPayment = inputPayment;
    plan.MonthCount = static_cast<double>(kSteps);
    PlanRun run(plan);
    run.Advance(UINT64_MAX);
    sink = run.Balance();
}

// Nanoseconds per step over one sample.
template <typename Loop>
double Sample(Loop loop) {
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < kRunsPerSample; ++i) {
        loop();
    }
    const std::chrono::duration<double, std::nano> elapsed = Clock::now() - start;
    return elapsed.count() / (static_cast<double>(kRunsPerSample) * static_cast<double>(kSteps));
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

double Quantile(std::vector<double> values, double q) {
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(q * static_cast<double>(values.size() - 1) + 0.5)];
}

// The smallest step the clock shows: the samples must be long against it.
double ClockStepNs() {
    double smallest = 1e18;
    for (int i = 0; i < 1000; ++i) {
        const Clock::time_point first = Clock::now();
        Clock::time_point next = Clock::now();
        while (next == first) {
            next = Clock::now();
        }
        smallest = std::min(smallest, std::chrono::duration<double, std::nano>(next - first).count());
    }
    return smallest;
}

}  // namespace

int main(int argc, char* argv[]) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : kDefaultRounds;
    // Both loops' code and data in the caches, the processor's clock up, and PlanRun's range limits (found
    // once, on the first run) computed before anything is timed.
    const Clock::time_point warmUpEnd = Clock::now() + std::chrono::milliseconds(500);
    while (Clock::now() < warmUpEnd) {
        Sample(BareLoop);
        Sample(MonthlyLoop);
    }
    std::vector<double> bare;
    std::vector<double> monthly;
    bare.reserve(static_cast<std::size_t>(rounds));
    monthly.reserve(static_cast<std::size_t>(rounds));
    for (int round = 0; round < rounds; ++round) {
        // Each goes first every other round, so that neither always follows the other.
        if (round % 2 == 0) {
            bare.push_back(Sample(BareLoop));
            monthly.push_back(Sample(MonthlyLoop));
        } else {
            monthly.push_back(Sample(MonthlyLoop));
            bare.push_back(Sample(BareLoop));
        }
    }
    // The ratio of each round's pair as well: a slow stretch of the machine touches both of a pair.
    std::vector<double> pairRatios(bare.size());
    for (std::size_t i = 0; i < bare.size(); ++i) {
        pairRatios[i] = monthly[i] / bare[i];
    }
    const double bareMedian = Median(bare);
    const double monthlyMedian = Median(monthly);
    std::printf("bare loop      %8.3f ns/step  (quartiles %.3f to %.3f)\n", bareMedian, Quantile(bare, 0.25),
                Quantile(bare, 0.75));
    std::printf("monthly loop   %8.3f ns/step  (quartiles %.3f to %.3f)\n", monthlyMedian, Quantile(monthly, 0.25),
                Quantile(monthly, 0.75));
    std::printf("ratio          %8.3f  (limit 1.05); median of the rounds' own ratios %.3f\n",
                monthlyMedian / bareMedian, Median(pairRatios));
    std::printf("%d rounds of %d runs of %llu steps each; clock step %.0f ns\n", rounds, kRunsPerSample,
                static_cast<unsigned long long>(kSteps), ClockStepNs());
    return 0;
}
