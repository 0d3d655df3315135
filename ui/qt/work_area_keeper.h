#pragma once

#include "forms/units.h"

#include <QObject>
#include <QPoint>
#include <QPointer>

#include <functional>

class QWidget;
class QWindow;

// Keeps a window, frame included, inside the work area of its screen: moved in by the least distance from
// the place it shows at, with the frame the window manager puts around it. Until the window is first
// exposed, Qt may tell a frame read while the window manager is still putting it in place (from the window
// tree, before the frame's extents are published), so each time the move is worked out afresh from the
// place asked for, never from where an earlier frame put it; once the window is exposed, the window
// manager has published the frame, the window is placed a last time and is the user's to move. A window
// that would not fit the work area whole at the user's scale is laid out again at the largest that fits
// (FittingDpi).
class WorkAreaKeeper : public QObject {
public:
    // Watches `window`, whose child it becomes; its client area is described as `clientWidth` by
    // `clientHeight` twips, and `layOut` lays it out at a dpi in Qt's own pixels.
    WorkAreaKeeper(QWidget& window, int clientWidth, int clientHeight, std::function<void(int dpi)> layOut);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Puts the window at the place asked for, moved inside the work area with its frame as Qt knows it now.
    void KeepInWorkArea();

    QWidget& window_;
    int clientWidth_;
    int clientHeight_;
    std::function<void(int dpi)> layOut_;
    int layoutDpi_ = kBaseDpi;
    QPointer<QWindow> watching_;
    QPoint asked_;  // where the client area shows, before it is moved in
    bool placed_ = true;
};
