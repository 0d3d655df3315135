#pragma once

#include "described_window.h"
#include "shell_open.h"

#include <functional>

// The About window: name, version, picture, author credit and a clickable e-mail address. A window of
// its own, with no owner; it tells the main window when it has closed, and is destroyed then.
class AboutWindow : public DescribedWindow {
public:
    AboutWindow(ShellOpen shellOpen, std::function<void()> closed);
    ~AboutWindow() override;

protected:
    void OnControl(const ControlDescription& control, int code) override;
    void Destroyed() override;

private:
    void Label5_Click();

    ShellOpen shellOpen_;
    std::function<void()> closed_;
};
