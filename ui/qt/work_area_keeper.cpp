#include "qt/work_area_keeper.h"

#include "forms/move_inside.h"
#include "qt/toolkit_types.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <QWindow>

WorkAreaKeeper::WorkAreaKeeper(QWidget& window) : QObject(&window), window_(window) { window.installEventFilter(this); }

void WorkAreaKeeper::KeepInWorkArea() {
    // The native window's margins, read afresh: the widget's own copy of them is brought up to date only
    // as the window moves or is resized, and the frame may come after the last of those.
    const QMargins margins = watching_ ? watching_->frameMargins() : QMargins();
    const QRect frame = QRect(asked_, window_.size()).marginsAdded(margins);
    const QScreen* screen = QGuiApplication::screenAt(frame.topLeft());
    if (!screen) {
        screen = window_.screen();
    }
    if (!screen) {
        return;
    }
    const QRect area = screen->availableGeometry();
    const PixelRect moved = MoveInside(ToPixelRect(frame), ToPixelRect(area));
    // The client area inside the moved frame, which is where Qt places a window.
    const QPoint client(moved.left + margins.left(), moved.top + margins.top());
    if (client != window_.geometry().topLeft()) {
        window_.setGeometry(QRect(client, window_.size()));
    }
}

bool WorkAreaKeeper::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Show:
        if (watched == &window_) {
            // Its native window, which is told when it is exposed.
            if (QWindow* native = window_.windowHandle(); native && native != watching_) {
                native->installEventFilter(this);
                watching_ = native;
            }
            asked_ = window_.geometry().topLeft();
            placed_ = false;
            KeepInWorkArea();
        }
        break;
    case QEvent::Move:
    case QEvent::Resize:
        if (!placed_ && window_.isVisible()) {
            KeepInWorkArea();
        }
        break;
    case QEvent::Expose:
        if (!placed_ && window_.isVisible() && watching_ && watching_->isExposed()) {
            KeepInWorkArea();
            placed_ = true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
