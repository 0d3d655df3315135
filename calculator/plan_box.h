#pragma once

// The four entry boxes, each feeding one figure of the plan.
enum class PlanBox {
    Capital,  // Text1
    Rate,     // Text2: annual rate in percent
    Payment,  // Text3
    Years,    // Text4
};
