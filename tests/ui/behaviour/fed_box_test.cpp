// Which figure of the plan each control of the main window feeds: each of the four boxes its own, and a
// result or a button none.
#include "behaviour/fed_box.h"

#include <gtest/gtest.h>

TEST(FedBox, EachBoxFeedsItsOwnFigureAndNothingElseFeedsOne) {
    EXPECT_EQ(FedBox(ControlRole::CapitalInput), PlanBox::Capital);
    EXPECT_EQ(FedBox(ControlRole::RateInput), PlanBox::Rate);
    EXPECT_EQ(FedBox(ControlRole::PaymentInput), PlanBox::Payment);
    EXPECT_EQ(FedBox(ControlRole::YearsInput), PlanBox::Years);
    EXPECT_EQ(FedBox(ControlRole::FinalAmount), std::nullopt);
    EXPECT_EQ(FedBox(ControlRole::Calculate), std::nullopt);
}
