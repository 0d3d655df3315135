#include "about_window.h"

#include "about_description.h"
#include "clickable_label.h"
#include "mail_opener.h"
#include "program_identity.h"
#include "qt_text.h"

#include <QPushButton>

AboutWindow::AboutWindow() : controls_(AboutDescription(), *this) {
    setAttribute(Qt::WA_DeleteOnClose);
    connect(controls_.WithRole<QPushButton>(ControlRole::CloseWindow), &QPushButton::clicked, this, &QWidget::close);
    connect(controls_.WithRole<ClickableLabel>(ControlRole::MailAddress), &ClickableLabel::clicked, this,
            &AboutWindow::Label5_Click);
}

void AboutWindow::Label5_Click() { OpenMailAddress(ToQString(kAuthorEmail)); }
