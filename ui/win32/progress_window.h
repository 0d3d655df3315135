#pragma once

#include "win32/described_window.h"

#include <functional>

// The window of a long calculation, built from ProgressDescription(): owned by the main window, which
// is disabled while it shows, so that it is modal to that window only. "Annuler", Escape and its close
// box all ask to cancel; the calculation takes the window away when it stops.
class ProgressWindow : public DescribedWindow {
public:
    ProgressWindow(HWND owner, std::function<void()> cancelRun);

    // From 0 to kProgressSteps.
    void SetProgress(int value);

protected:
    void OnControl(const ControlDescription& control, int code) override;
    void OnDialogKey(int id) override;
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    std::function<void()> cancelRun_;
};
