#pragma once

#include "forms/window_description.h"
#include "qt/built_window.h"

#include <QWidget>

class QEvent;

// A window built from its description, with what every such window does alike: its name, title and
// size for its dpi, its place, kept inside its work area, what screen readers are told it is, the
// colours of its controls after each change of the desktop's scheme, and its pictures for the screen it
// is on.
class DescribedWindow : public QWidget {
    Q_OBJECT

public:
    const WindowDescription& Description() const { return description_; }
    const BuiltWindow& Controls() const { return controls_; }

    // Makes a top-level window's own window on the screen unless it has one, and says whether it has one:
    // Qt goes on without it when the window system refuses it, and the window then never shows.
    static bool MadeOnScreen(QWidget& window);

protected:
    // `owner` is the window it serves, for one that the window manager keeps above another, with
    // `flags` saying how.
    DescribedWindow(const WindowDescription& description, QWidget* owner = nullptr, Qt::WindowFlags flags = {});

    BuiltWindow& OwnControls() { return controls_; }

    // Once Qt has handled the window's activation.
    virtual void OnActivated() {}

    bool event(QEvent* event) override;

private:
    // Sizes the window and sets its font at `dpi`, then lays its controls out at it.
    void Layout(int dpi);

    const WindowDescription& description_;
    BuiltWindow controls_;
};
