#pragma once

#include <chrono>

// Where the windows' behaviour takes the time from: the program's steady clock, or a test's own.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::chrono::steady_clock::time_point Now() const = 0;
};

// The system's steady clock.
const Clock& SteadyClock();
