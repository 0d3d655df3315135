#include "qt/progress_window.h"

#include "forms/centre_on.h"
#include "forms/progress_description.h"
#include "qt/toolkit_types.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QProgressBar>
#include <QPushButton>

#include <utility>

ProgressWindow::ProgressWindow(QWidget& owner, std::function<void()> cancelRun)
    : QWidget(&owner, Qt::Dialog), cancelRun_(std::move(cancelRun)), controls_(ProgressDescription(), *this) {
    if (ProgressDescription().centredOnOwner) {
        // Client area over client area, as the frame is not known before the window shows; the frames
        // around both are alike, so that the frames are centred too.
        const PixelRect place = CentreOn(ToPixelRect(owner.geometry()), ToPixelRect(rect()));
        move(place.left, place.top);
    }
    connect(controls_.WithRole<QPushButton>(ControlRole::CancelRun), &QPushButton::clicked, this,
            [this] { cancelRun_(); });
}

void ProgressWindow::SetProgress(int value) {
    controls_.WithRole<QProgressBar>(ControlRole::Progress)->setValue(value);
}

void ProgressWindow::keyPressEvent(QKeyEvent* event) {
    if (ToKeyAction(*event) == KeyAction::Cancel) {
        cancelRun_();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ProgressWindow::closeEvent(QCloseEvent* event) {
    // The window stays until the run has stopped and closes it.
    event->ignore();
    cancelRun_();
}

bool ProgressWindow::event(QEvent* event) {
    // Nothing of the window is touched after QWidget::event but on a change of the scheme: the window
    // may have been deleted there.
    const bool schemeChanged = BuiltWindow::ChangesScheme(*event);
    const bool handled = QWidget::event(event);
    if (schemeChanged) {
        controls_.FollowScheme();
    }
    return handled;
}
