#pragma once

#include "calculator/plan_state.h"

#include <cstdint>

// One calculation's monthly loop, run in slices so that a caller can show progress or stop between them.
// Balance = Capital + MonthlyPayment, then one step per whole month up to MonthCount:
// Balance = Balance * (1 + MonthlyRate) + MonthlyPayment, each operation rounded on its own.
//
// Some runs end early, always with the balance that running every step would give: a balance that a
// step, or two steps, bring back to the same bits repeats for good, so the count of steps left decides
// it. A balance past the amount's range that the rate and payment can only push further out ends the run
// as an overflow.
class PlanRun {
public:
    explicit PlanRun(const PlanState& inputs);

    // Runs at most maxSteps more monthly steps; true once the run is complete.
    bool Advance(std::uint64_t maxSteps);

    bool Finished() const { return finished_; }
    // How far the run has got, from 0 to 1.
    double Progress() const;

    // Once finished: the balance after every step, unless the run proved an overflow, in which case it is
    // the balance at which that became certain.
    double Balance() const { return balance_; }
    // Once finished: the amount, or the interest, cannot end within range whatever the steps left do.
    bool OverflowCertain() const { return overflowCertain_; }

    // The number of monthly steps the plan has (whole months from 1 up to MonthCount), as a double so that
    // counts beyond 2^64 are held too.
    double StepCount() const { return stepCount_; }
    // The payments that went in: the opening one and one per step.
    double PaymentCount() const { return 1.0 + stepCount_; }
    // Steps actually computed: fewer than StepCount when the run ended early.
    std::uint64_t StepsComputed() const { return stepsDone_; }

private:
    void Finish(double balance);
    bool StepsLeftEven() const;
    void HandleExit(double before, double middle, double after);

    double growth_;  // 1 + MonthlyRate, the same in every step
    double payment_;
    double lower_;  // the hot loop leaves when the balance is not strictly between these
    double upper_;
    double stepCount_;
    bool unbounded_;               // the count is 2^64 or more: more than any run can reach
    std::uint64_t stepsLeft_;      // meaningful when !unbounded_
    std::uint64_t stepsDone_ = 0;  // could wrap only past 2^64 steps, and keeps its parity if it does
    double balance_;
    bool finished_ = false;
    bool overflowCertain_ = false;
};
