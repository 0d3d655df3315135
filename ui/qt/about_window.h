#pragma once

#include "behaviour/about.h"
#include "behaviour/about_view.h"
#include "qt/address_opener.h"
#include "qt/described_window.h"

#include <functional>

// The About window: name, version, picture, author credit and a clickable e-mail address, its events
// handed to About, for which it is the view. A top-level window of its own, with no Qt parent, and
// modeless; its closing, by "OK" or its close box, is reported to `closed`, whose owner then lets it
// go. Its address is opened through `addressOpener`.
class AboutWindow : public DescribedWindow, public AboutView {
    Q_OBJECT

public:
    AboutWindow(AddressOpener addressOpener, std::function<void()> closed);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // What About asks of the window.
    void Close() override;
    void OpenAddress(std::string_view uri) override;

    About about_;
    AddressOpener addressOpener_;
    std::function<void()> closed_;
};
