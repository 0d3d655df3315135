#pragma once

#include "behaviour/about_view.h"
#include "forms/program_identity.h"

#include <string_view>

// The About window's behaviour, whatever toolkit draws it: "OK" closes and destroys the window; a click
// on the address asks the system for a new message to the author.
class About {
public:
    // The address is the configured author's; a test may give another.
    explicit About(AboutView& view, std::string_view address = kAuthorEmail);

    void CommandOK_Click();
    void Label5_Click();

private:
    AboutView& view_;
    std::string_view address_;
};
