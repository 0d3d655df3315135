#include "form1.h"

#include "about_window.h"
#include "form1_description.h"
#include "program_texts.h"
#include "progress_description.h"
#include "qt_text.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>

#include <memory>

Form1::Form1(const QString& decimalSeparator)
    : plan_(decimalSeparator.toStdString()), controls_(Form1Description(), *this) {
    for (const auto& [control, widget] : controls_.Controls()) {
        if (const std::optional<PlanBox> box = FedBox(control->role)) {
            connect(static_cast<QLineEdit*>(widget), &QLineEdit::textChanged, this,
                    [this, box = *box](const QString& text) {
                        plan_.OnTextChanged(box, text.toStdString());
                        ShowResults();
                    });
        }
    }
    connect(controls_.WithRole<QPushButton>(ControlRole::Calculate), &QPushButton::clicked, this,
            &Form1::Command1_Click);
    connect(controls_.WithRole<QPushButton>(ControlRole::OpenAbout), &QPushButton::clicked, this,
            &Form1::Command2_Click);
    Form_Load();
}

AboutWindow* Form1::About() const { return about_; }

void Form1::Form_Load() {
    for (const auto& [control, widget] : controls_.Controls()) {
        if (FedBox(control->role)) {
            static_cast<QLineEdit*>(widget)->setText(QString());
        }
    }
    plan_.ResetPlan();
    ShowResults();
}

void Form1::ShowResults() {
    const bool overflow = plan_.Overflow();
    const QString amount = overflow ? ToQString(kOverflowText) : QString::fromStdString(plan_.FinalAmountText());
    const std::pair<ControlRole, QString> results[] = {
        {ControlRole::FinalAmount, amount},
        {ControlRole::Interest, QString::fromStdString(plan_.InterestText())},
    };
    for (const auto& [role, text] : results) {
        QWidget* label = controls_.WithRole(role);
        BuiltWindow::SetText(*label, *Form1Description().WithRole(role), text);
        label->setAccessibleName(text);
    }
    controls_.WithRole(ControlRole::FinalAmount)->setToolTip(overflow ? ToQString(kOverflowTip) : QString());
}

void Form1::Command1_Click() {
    if (calculating_) {
        return;
    }
    calculating_ = true;
    closing_ = false;
    QElapsedTimer clock;
    clock.start();
    std::unique_ptr<QProgressDialog> progress;
    // A short plan runs straight through. A long one first stays quiet for a moment, then shows a progress
    // window modal to this window only, and lets events through between slices, so that the About window
    // stays usable and the run can be cancelled or this window closed.
    plan_.CalculatePlan([&](double fraction) {
        if (!progress) {
            if (clock.elapsed() < kQuietTime.count()) {
                return true;
            }
            const WindowDescription& described = ProgressDescription();
            progress = std::make_unique<QProgressDialog>(ToQString(described.Control("Label1").text),
                                                         ToQString(described.WithRole(ControlRole::CancelRun)->text), 0,
                                                         kProgressSteps, this);
            progress->setObjectName(ToQString(described.name));
            progress->setWindowTitle(ToQString(described.title));
            progress->setWindowModality(Qt::WindowModal);
            progress->setMinimumDuration(0);
            progress->setAutoClose(false);
            progress->setAutoReset(false);
            progress->show();
        }
        progress->setValue(static_cast<int>(fraction * kProgressSteps));
        QCoreApplication::processEvents();
        return !progress->wasCanceled() && !closing_;
    });
    progress.reset();
    calculating_ = false;
    ShowResults();
}

void Form1::Command2_Click() {
    if (!about_) {
        about_ = new AboutWindow();
    }
    about_->show();
    about_->raise();
    about_->activateWindow();
}

void Form1::closeEvent(QCloseEvent* event) {
    // A calculation in progress ends at its next slice; the window closes at once.
    closing_ = calculating_;
    event->accept();
}
