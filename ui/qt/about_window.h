#pragma once

#include "about.h"
#include "built_window.h"

#include <QWidget>

#include <functional>

// The About window: name, version, picture, author credit and a clickable e-mail address, its events
// handed to About. A top-level window of its own, with no Qt parent, and modeless; its closing, by "OK"
// or its close box, is reported to `unloaded`, whose owner then lets it go.
class AboutWindow : public QWidget {
    Q_OBJECT

public:
    AboutWindow(FrontEnd& frontEnd, std::function<void()> unloaded);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    About about_;
    std::function<void()> unloaded_;
    BuiltWindow controls_;
};
