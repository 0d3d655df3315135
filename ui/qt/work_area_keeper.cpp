#include "work_area_keeper.h"

#include "move_inside.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

WorkAreaKeeper::WorkAreaKeeper(QWidget& window) : QObject(&window), window_(window) { window.installEventFilter(this); }

void WorkAreaKeeper::KeepInWorkArea(QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QScreen* screen = QGuiApplication::screenAt(frame.topLeft());
    if (!screen) {
        screen = window.screen();
    }
    if (!screen) {
        return;
    }
    const QRect area = screen->availableGeometry();
    const PixelRect moved = MoveInside({frame.x(), frame.y(), frame.width(), frame.height()},
                                       {area.x(), area.y(), area.width(), area.height()});
    if (moved.left != frame.x() || moved.top != frame.y()) {
        // The frame's corner: the client area follows it inside the frame.
        window.move(moved.left, moved.top);
    }
}

bool WorkAreaKeeper::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Show:
        if (watched == &window_) {
            framed_ = false;
            // Its native window, which is told when it is exposed, once the window manager has framed it.
            if (QWindow* native = window_.windowHandle(); native && native != watching_) {
                native->installEventFilter(this);
                watching_ = native;
            }
            KeepInWorkArea(window_);
        }
        break;
    case QEvent::Expose:
    case QEvent::Move:
    case QEvent::Resize:
        // Again with the frame, which comes before the window is first exposed; after that, or once the
        // frame is there, the place is the user's.
        if (!framed_ && window_.isVisible()) {
            framed_ = event->type() == QEvent::Expose || window_.frameGeometry() != window_.geometry();
            KeepInWorkArea(window_);
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
