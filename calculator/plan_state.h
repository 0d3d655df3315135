#pragma once

#include "calculator/currency_value.h"

// The plan's values: the four figures as read from the entry boxes and what the last calculation left.
struct PlanState {
    double Capital = 0.0;
    double MonthlyRate = 0.0;  // the annual rate in percent divided by 1200
    double MonthlyPayment = 0.0;
    double MonthCount = 0.0;  // the number of years times 12, never rounded
    double Balance = 0.0;
    CurrencyValue FinalAmount = 0;
};
