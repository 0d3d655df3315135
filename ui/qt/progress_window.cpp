#include "progress_window.h"

#include "progress_description.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QProgressBar>
#include <QPushButton>

#include <utility>

ProgressWindow::ProgressWindow(QWidget& owner, std::function<void()> cancelRun)
    : QWidget(&owner, Qt::Dialog), cancelRun_(std::move(cancelRun)), controls_(ProgressDescription(), *this) {
    // Over the middle of its owner, where the eye already is.
    move(owner.geometry().center() - rect().center());
    connect(controls_.WithRole<QPushButton>(ControlRole::CancelRun), &QPushButton::clicked, this,
            [this] { cancelRun_(); });
}

void ProgressWindow::SetProgress(int value) {
    controls_.WithRole<QProgressBar>(ControlRole::Progress)->setValue(value);
}

void ProgressWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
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
    if (event->type() == QEvent::DeferredDelete) {
        // Qt deletes the window there, once it has been let go: nothing of it is touched after.
        return QWidget::event(event);
    }
    const bool handled = QWidget::event(event);
    controls_.Follow(*event);
    return handled;
}
