#pragma once

#include <qpa/qplatformwindow.h>

// A window the refusing platform has made: drawn into memory and exposed as it shows; a top-level one is
// given the keyboard then, as a window manager gives it to a new window, and hands it back to the window
// it serves as it hides. Nothing is composed on a screen, so that there is no stacking order to change
// and no size hint to honour.
class RefusingWindow : public QPlatformWindow {
public:
    explicit RefusingWindow(QWindow* window);

    void setGeometry(const QRect& rect) override;
    void setVisible(bool visible) override;
    void requestActivateWindow() override;
    void raise() override {}
    void lower() override {}
    void propagateSizeHints() override {}
    WId winId() const override { return id_; }

private:
    // Logs what a person sees in the window, and presses the key of ORVELIN_KEY_FOR_SHOWN_WINDOWS in it
    // a moment later.
    void Shown();

    WId id_;
};
