#include "about_window.h"

#include "about_description.h"
#include "clickable_label.h"

#include <QCloseEvent>
#include <QPushButton>

#include <utility>

AboutWindow::AboutWindow(FrontEnd& frontEnd, std::function<void()> unloaded)
    : about_(frontEnd), unloaded_(std::move(unloaded)), controls_(AboutDescription(), *this) {
    connect(controls_.WithRole<QPushButton>(ControlRole::CloseWindow), &QPushButton::clicked, this,
            [this] { about_.CommandOK_Click(); });
    connect(controls_.WithRole<ClickableLabel>(ControlRole::MailAddress), &ClickableLabel::clicked, this,
            [this] { about_.Label5_Click(); });
}

void AboutWindow::closeEvent(QCloseEvent* event) {
    // Told at once rather than when the deferred deletion comes, so that "A Propos" in between makes a
    // fresh window instead of raising this closing one.
    event->accept();
    if (unloaded_) {
        std::exchange(unloaded_, nullptr)();
    }
}

bool AboutWindow::event(QEvent* event) {
    if (event->type() == QEvent::DeferredDelete) {
        // Qt deletes the window there, once it has been let go: nothing of it is touched after.
        return QWidget::event(event);
    }
    const bool handled = QWidget::event(event);
    controls_.Follow(*event);
    return handled;
}
