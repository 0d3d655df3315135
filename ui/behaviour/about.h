#pragma once

#include "front_end.h"

// The About window's behaviour, whatever toolkit draws it: "OK" closes and destroys the window; a click
// on the address asks the system for a new message to the author.
class About {
public:
    explicit About(FrontEnd& frontEnd);

    void CommandOK_Click();
    void Label5_Click();

private:
    FrontEnd& frontEnd_;
};
