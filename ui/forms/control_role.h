#pragma once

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
