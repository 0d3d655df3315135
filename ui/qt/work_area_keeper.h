#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>

class QWidget;
class QWindow;

// Keeps a window, frame included, inside the work area of its screen: moved in by the least distance from
// the place it shows at, with the frame the window manager puts around it. Until the window is first
// exposed, Qt may tell a frame read while the window manager is still putting it in place (from the window
// tree, before the frame's extents are published), so each time the move is worked out afresh from the
// place asked for, never from where an earlier frame put it; once the window is exposed, the window
// manager has published the frame, the window is placed a last time and is the user's to move.
class WorkAreaKeeper : public QObject {
public:
    // Watches `window`, whose child it becomes.
    explicit WorkAreaKeeper(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Puts the window at the place asked for, moved inside the work area with its frame as Qt knows it now.
    void KeepInWorkArea();

    QWidget& window_;
    QPointer<QWindow> watching_;
    QPoint asked_;  // where the client area shows, before it is moved in
    bool placed_ = true;
};
