#pragma once

#include "qt/described_window.h"

#include <functional>

// The window of a long calculation, built from ProgressDescription(): what is being done, how far it has
// got, and "Annuler". A dialog over its owner, which the window manager keeps above it, and without Qt's
// modality, which would drop the close of the owner: the owner holds its own input back during the run,
// and the About window stays usable. "Annuler", Escape and its close box all ask for the run to stop,
// and the run closes it.
class ProgressWindow : public DescribedWindow {
    Q_OBJECT

public:
    ProgressWindow(QWidget& owner, std::function<void()> cancelRun);

    // From 0 to kProgressSteps.
    void SetProgress(int value);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    std::function<void()> cancelRun_;
};
