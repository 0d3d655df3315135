#pragma once

#include "about.h"
#include "described_window.h"

#include <functional>

// The About window: name, version, picture, author credit and a clickable e-mail address. A window of
// its own, with no owner, whose "OK" and address go to the About behaviour. It tells its creator when it
// has gone, by "OK" or its close box.
class AboutWindow : public DescribedWindow {
public:
    AboutWindow(FrontEnd& frontEnd, std::function<void()> closed);
    ~AboutWindow() override;

protected:
    void OnControl(const ControlDescription& control, int code) override;
    void Destroyed() override;

private:
    About about_;
    std::function<void()> closed_;
};
