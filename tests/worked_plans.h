#pragma once

#include <ostream>

// Plans worked out by hand or by a separate Python loop of the same monthly steps in double arithmetic,
// typed into the four boxes as a person types them. Every layer that reads the figures and shows the
// results is checked with them: the core, and each front end through its real window. The results are
// written with a period; a run under a French regional setting swaps in a comma.
struct WorkedPlan {
    const char* name;
    const char* capital;
    const char* rate;
    const char* payment;
    const char* years;
    const char* finalAmount;
    const char* interest;
};

inline void PrintTo(const WorkedPlan& plan, std::ostream* out) { *out << plan.name; }

inline constexpr WorkedPlan kWorkedPlans[] = {
    {"OneYear", "100", "12", "10", "1", "250.7758", "20.7758"},
    {"TwoYears", "100", "6", "10", "2", "378.3071", "28.3071"},
    {"ZeroRate", "100", "0", "10", "1", "230", "0"},
    {"ZeroYears", "100", "12", "10", "0", "110", "0"},
    {"NegativeYears", "100", "12", "10", "-1", "110", "0"},
    {"NothingTyped", "", "", "", "", "0", "0"},
    // A comma ends the number whatever the regional separator: the figure is 12.
    {"CommaEndsTheRate", "100", "12,5", "10", "1", "250.7758", "20.7758"},
};
