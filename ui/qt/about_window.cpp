#include "qt/about_window.h"

#include "forms/about_description.h"
#include "qt/clickable_label.h"
#include "qt/native_text.h"
#include "qt/program_folder.h"

#include <QCloseEvent>
#include <QPushButton>

#include <utility>

AboutWindow::AboutWindow(AddressOpener addressOpener, std::function<void()> closed)
    : DescribedWindow(AboutDescription()),
      about_(*this),
      addressOpener_(std::move(addressOpener)),
      closed_(std::move(closed)) {
    connect(Controls().WithRole<QPushButton>(ControlRole::CloseWindow), &QPushButton::clicked, this,
            [this] { about_.CommandOK_Click(); });
    connect(Controls().WithRole<ClickableLabel>(ControlRole::MailAddress), &ClickableLabel::clicked, this,
            [this] { about_.Label5_Click(); });
}

void AboutWindow::Close() {
    // Closed now, deleted once the click that asked for it has been handled.
    close();
}

void AboutWindow::OpenAddress(std::string_view uri) { addressOpener_(ToQString(uri), ProgramFolder()); }

void AboutWindow::closeEvent(QCloseEvent* event) {
    // Told at once rather than when the deferred deletion comes, so that "A Propos" in between makes a
    // fresh window instead of raising this closing one.
    event->accept();
    if (closed_) {
        std::exchange(closed_, nullptr)();
    }
}
