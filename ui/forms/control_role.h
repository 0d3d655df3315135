#pragma once

#include "calculator/plan_box.h"

#include <optional>

// What ties a control to the program: the front ends wire events and results by role, never by name.
enum class ControlRole {
    None,
    CapitalInput,  // entry boxes, each feeding one figure of the plan
    RateInput,
    PaymentInput,
    YearsInput,
    FinalAmount,  // result labels
    Interest,
    Calculate,    // runs the plan
    OpenAbout,    // opens or brings forward the About window
    CloseWindow,  // closes and destroys its window
    MailAddress,  // asks the system to write to the author
    Progress,     // how far a long calculation has got
    CancelRun,    // stops a long calculation
};

// The figure an input role feeds, or nothing for the other roles.
constexpr std::optional<PlanBox> FedBox(ControlRole role) {
    switch (role) {
    case ControlRole::CapitalInput:
        return PlanBox::Capital;
    case ControlRole::RateInput:
        return PlanBox::Rate;
    case ControlRole::PaymentInput:
        return PlanBox::Payment;
    case ControlRole::YearsInput:
        return PlanBox::Years;
    default:
        return std::nullopt;
    }
}
