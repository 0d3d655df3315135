#include "behaviour/clock.h"

namespace {

class SystemSteadyClock : public Clock {
public:
    std::chrono::steady_clock::time_point Now() const override { return std::chrono::steady_clock::now(); }
};

}  // namespace

const Clock& SteadyClock() {
    static const SystemSteadyClock clock;
    return clock;
}
