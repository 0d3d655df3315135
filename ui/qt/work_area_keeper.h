#pragma once

#include <QObject>
#include <QPointer>

class QWidget;
class QWindow;

// Keeps a window, frame included, inside the work area of its screen: moved in by the least distance as
// it shows, and again once the window manager has put its frame around it, which Qt learns only then.
// After that, or once the window is first exposed, the window is the user's to move.
class WorkAreaKeeper : public QObject {
public:
    // Watches `window`, whose child it becomes.
    explicit WorkAreaKeeper(QWidget& window);

    // Moves the window into the work area of the screen at its top-left corner, when it is not inside.
    static void KeepInWorkArea(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    QPointer<QWindow> watching_;
    bool framed_ = false;
};
