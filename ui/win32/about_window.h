#pragma once

#include "behaviour/about.h"
#include "behaviour/about_view.h"
#include "win32/address_opener.h"
#include "win32/described_window.h"

#include <functional>

// The About window: name, version, picture, author credit and a clickable e-mail address. A window of
// its own, with no owner, whose "OK" and address go to the About behaviour, for which it is the view. It
// tells `closed` when it has gone, by "OK" or its close box; its address is opened through
// `addressOpener`.
class AboutWindow : public DescribedWindow, public AboutView {
public:
    AboutWindow(AddressOpener addressOpener, std::function<void()> closed);
    ~AboutWindow() override;

protected:
    void OnControl(const ControlDescription& control, int code) override;
    void Destroyed() override;

private:
    // What About asks of the window.
    void Close() override;
    void OpenAddress(std::string_view uri) override;

    About about_;
    AddressOpener addressOpener_;
    std::function<void()> closed_;
};
