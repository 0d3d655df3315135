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
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// A frame's edge in Qt's pixels, which Qt rounds from the screen's, taken at the widest it can be: the
// frame's top-left corner then never lands a screen pixel outside the work area. The screen's edge is
// below (edge + 1/2) × ratio pixels.
int Widest(int edge, qreal ratio) {
    if (edge <= 0) {
        return edge;
    }
    const double screenPixels = std::ceil((edge + 0.5) * ratio) - 1;
    return static_cast<int>(std::ceil(screenPixels / ratio));
}

}  // namespace

WorkAreaKeeper::WorkAreaKeeper(QWidget& window, int clientWidth, int clientHeight, std::function<void(int dpi)> layOut)
    : QObject(&window),
      window_(window),
      clientWidth_(clientWidth),
      clientHeight_(clientHeight),
      layOut_(std::move(layOut)) {
    window.installEventFilter(this);
}

void WorkAreaKeeper::KeepInWorkArea() {
    // The native window's margins, read afresh: the widget's own copy of them is brought up to date only
    // as the window moves or is resized, and the frame may come after the last of those.
    const QMargins told = watching_ ? watching_->frameMargins() : QMargins();
    const QScreen* screen = QGuiApplication::screenAt(QRect(asked_, window_.size()).marginsAdded(told).topLeft());
    if (!screen) {
        screen = window_.screen();
    }
    if (!screen) {
        return;
    }
    const qreal ratio = screen->devicePixelRatio();
    const QMargins margins(Widest(told.left(), ratio), Widest(told.top(), ratio), Widest(told.right(), ratio),
                           Widest(told.bottom(), ratio));
    const QRect area = screen->availableGeometry();
    // The fit is worked out in the screen's pixels, at the user's scale, then brought back to Qt's.
    const int screenDpi = qRound(kBaseDpi * ratio);
    const int fitting =
        FittingDpi(screenDpi, clientWidth_, clientHeight_, qRound((margins.left() + margins.right()) * ratio),
                   qRound((margins.top() + margins.bottom()) * ratio),
                   {0, 0, qFloor(area.width() * ratio), qFloor(area.height() * ratio)});
    // Never below 100 % of the screen's pixels.
    const int layoutDpi = std::max(fitting * kBaseDpi / screenDpi, (kBaseDpi * kBaseDpi + screenDpi - 1) / screenDpi);
    if (layoutDpi != layoutDpi_) {
        // Set first: the layout resizes the window, which brings this back here.
        layoutDpi_ = layoutDpi;
        layOut_(layoutDpi);
    }
    const QRect frame = QRect(asked_, window_.size()).marginsAdded(margins);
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
