#pragma once

#include <string_view>

// What the About window's behaviour asks of the window a toolkit draws for it, and all it asks: each
// front end's About window implements it.
class AboutView {
public:
    virtual ~AboutView() = default;

    // The window closed and destroyed. Its front end then reports it gone, as for its close box
    // (FrontEnd's contract: Form1::About_Unload).
    virtual void Close() = 0;
    // Asks the system to open this address (a "mailto:" URI) on behalf of this window, with the
    // program's own folder as working folder; the outcome is not looked at.
    virtual void OpenAddress(std::string_view uri) = 0;
};
