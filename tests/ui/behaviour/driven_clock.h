#pragma once

#include "behaviour/clock.h"

#include <chrono>

// A clock the test drives: each reading gives the time and then moves it on by the step, as if that much
// time went by between two readings of the behaviour (between two slices of a long calculation). The
// behaviour's tests set the step for each case; the window tests take one far beyond the quiet time, so
// that a long calculation shows its progress window at its first slice.
class DrivenClock : public Clock {
public:
    using Duration = std::chrono::steady_clock::duration;

    explicit DrivenClock(Duration step = {}) : step_(step) {}

    std::chrono::steady_clock::time_point Now() const override {
        const std::chrono::steady_clock::time_point now = now_;
        now_ += step_;
        return now;
    }

    void SetStep(Duration step) { step_ = step; }
    void Advance(Duration by) { now_ += by; }

private:
    mutable std::chrono::steady_clock::time_point now_{};
    Duration step_{};
};
