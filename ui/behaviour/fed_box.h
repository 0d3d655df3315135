#pragma once

#include "calculator/plan_box.h"
#include "forms/control_role.h"

#include <optional>

// The figure of the plan an input role feeds, or nothing for the other roles: where the description's
// roles meet the calculator's boxes.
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
