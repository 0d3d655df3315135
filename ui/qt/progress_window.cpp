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
    : DescribedWindow(ProgressDescription(), &owner, Qt::Dialog), cancelRun_(std::move(cancelRun)) {
    if (ProgressDescription().centredOnOwner) {
        // Client area over client area, as the frame is not known before the window shows; the frames
        // around both are alike, so that the frames are centred too.
        const PixelRect place = CentreOn(ToPixelRect(owner.geometry()), ToPixelRect(rect()));
        move(place.left, place.top);
    }
    connect(Controls().WithRole<QPushButton>(ControlRole::CancelRun), &QPushButton::clicked, this,
            [this] { cancelRun_(); });
}

void ProgressWindow::SetProgress(int value) {
    Controls().WithRole<QProgressBar>(ControlRole::Progress)->setValue(value);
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
