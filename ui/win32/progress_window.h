#pragma once

#include "described_window.h"

// The window of a long calculation: owned by the main window, which is disabled while it shows, so that
// it is modal to that window only.
class ProgressWindow : public DescribedWindow {
public:
    explicit ProgressWindow(HWND owner);

    // From 0 to 1.
    void SetProgress(double fraction);
    // "Annuler", Escape or the close box.
    bool Cancelled() const { return cancelled_; }

protected:
    void OnCreated() override;
    void OnControl(const ControlDescription& control, int code) override;
    void OnDialogKey(int id) override;
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    HWND owner_;
    bool cancelled_ = false;
};
