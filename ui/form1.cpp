#include "form1.h"

#include "about_window.h"
#include "caption_frame.h"
#include "fitted_text.h"
#include "twips.h"
#include "app_setup.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>

#include <limits>
#include <memory>

namespace {

const QColor kBannerText(192, 0, 0);
const QColor kBannerBack(255, 255, 128);
const QColor kCaption(0, 0, 255);
const QColor kInputBack(255, 224, 192);
const QColor kResultBack(255, 192, 128);

// A long calculation stays silent this long before it shows its progress and lets events through.
constexpr qint64 kQuietMilliseconds = 500;
constexpr int kProgressSteps = 1000;

QFont PixelFont(const char* family, double points, bool bold = false) {
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(PointsToPixels(points));
    font.setBold(bold);
    return font;
}

// Each coloured control carries its own palette, so that a frame's caption colour never reaches the
// text of the controls inside it.
void SetColours(QWidget& widget, const QColor& text, const QColor& back) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Window, back);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

QColor SystemText() { return QApplication::palette().color(QPalette::WindowText); }

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, const QRect& rect, const QFont& font,
                  const QColor& textColour, const QColor& back, Qt::Alignment alignment) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(rect);
    label->setFont(font);
    label->setAlignment(alignment | Qt::AlignTop);
    SetColours(*label, textColour, back);
    return label;
}

QLineEdit* MakeBox(QWidget* parent, const char* name, const QRect& rect, const QFont& font, Qt::Alignment alignment,
                   const QString& accessibleName) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(rect);
    box->setFont(font);
    box->setAlignment(alignment);
    box->setAccessibleName(accessibleName);
    // Any length is accepted, not only Qt's default of 32767 characters.
    box->setMaxLength(std::numeric_limits<int>::max());
    // The boxes take the system's colours, not the frame's.
    box->setPalette(QApplication::palette());
    return box;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text, const QRect& rect, const QFont& font) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(rect);
    button->setFont(font);
    button->setPalette(QApplication::palette());
    button->setAutoDefault(false);
    return button;
}

QGroupBox* MakeFrame(QWidget* parent, const char* name, const QString& title, const QRect& rect, const QFont& font,
                     const QColor& back) {
    auto* frame = new CaptionFrame(title, parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setGeometry(rect);
    frame->setFont(font);
    SetColours(*frame, kCaption, back);
    return frame;
}

}  // namespace

Form1::Form1(const QString& decimalSeparator) : plan_(decimalSeparator.toStdString()) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Orvelin"));
    setGeometry(TwipsRect(1290, 510, 9345, 6945));
    setFixedSize(size());

    const QFont sansSerif18 = PixelFont("MS Sans Serif", 18);
    const QFont arial12 = PixelFont("Arial", 12);
    const QFont arial14 = PixelFont("Arial", 14.25);
    resultFont_ = arial14;
    // The window's own font, for what has none of its own (the progress window): one family fewer to
    // look up at start-up.
    setFont(arial12);

    MakeLabel(this, "Label1", QStringLiteral("Orvelin "), TwipsRect(120, 0, 4935, 615), sansSerif18,
                        kBannerText, kBannerBack, Qt::AlignHCenter);
    command2_ = MakeButton(this, "Command2", QStringLiteral("A Propos"), TwipsRect(5760, 120, 3255, 495), sansSerif18);

    QGroupBox* frame1 = MakeFrame(this, "Frame1", QStringLiteral("Introduction des données"), TwipsRect(120, 840, 9015, 6015),
                        arial12, kInputBack);
    const QString capital = QStringLiteral("Capital versé");
    const QString rate = QStringLiteral("Taux actuel annuel");
    const QString payment = QStringLiteral("Versement mensuel");
    const QString years = QStringLiteral("Nombre d'annuité");
    MakeLabel(frame1, "Label2", capital, TwipsRect(360, 480, 2415, 375), arial12, QColor(0, 0, 0), kInputBack,
              Qt::AlignHCenter);
    text1_ = MakeBox(frame1, "Text1", TwipsRect(3240, 360, 2055, 495), arial14, Qt::AlignHCenter, capital);
    MakeLabel(frame1, "Label3", rate, TwipsRect(120, 1080, 2775, 375), arial12, SystemText(), kInputBack,
              Qt::AlignHCenter);
    text2_ = MakeBox(frame1, "Text2", TwipsRect(3240, 960, 1335, 495), arial14, Qt::AlignHCenter, rate);
    MakeLabel(frame1, "Label4", payment, TwipsRect(120, 1800, 2775, 375), arial12, SystemText(), kInputBack,
              Qt::AlignHCenter);
    text3_ = MakeBox(frame1, "Text3", TwipsRect(3240, 1680, 2055, 495), arial14, Qt::AlignLeft, payment);
    MakeLabel(frame1, "Label5", years, TwipsRect(120, 2520, 2895, 375), arial12, SystemText(), kInputBack,
              Qt::AlignHCenter);
    text4_ = MakeBox(frame1, "Text4", TwipsRect(3240, 2400, 1335, 495), arial14, Qt::AlignLeft, years);
    command1_ = MakeButton(frame1, "Command1", QStringLiteral("Calculer"), TwipsRect(6480, 1200, 2055, 975), sansSerif18);

    QGroupBox* frame2 = MakeFrame(frame1, "Frame2", QStringLiteral("Résultats des opérations"), TwipsRect(360, 3240, 8535, 2655),
                        arial12, kResultBack);
    const QString finalAmount = QStringLiteral("Capital plus intérêts disponibles");
    const QString interest = QStringLiteral("Montant des intérêts");
    MakeLabel(frame2, "Label6", finalAmount, TwipsRect(240, 480, 3975, 375), arial12, SystemText(), kResultBack,
              Qt::AlignRight);
    label7_ = MakeLabel(frame2, "Label7", QString(), TwipsRect(4680, 480, 2775, 375), arial14, SystemText(), kResultBack,
                        Qt::AlignRight);
    label7_->setAccessibleDescription(finalAmount);
    MakeLabel(frame2, "Label9", interest, TwipsRect(240, 960, 3975, 375), arial12, SystemText(), kResultBack,
              Qt::AlignRight);
    label10_ = MakeLabel(frame2, "Label10", QString(), TwipsRect(4680, 960, 2775, 495), arial14, SystemText(),
                         kResultBack, Qt::AlignRight);
    label10_->setAccessibleDescription(interest);

    setTabOrder(text1_, text2_);
    setTabOrder(text2_, text3_);
    setTabOrder(text3_, text4_);
    setTabOrder(text4_, command1_);
    setTabOrder(command1_, command2_);

    const std::pair<QLineEdit*, PlanBox> boxes[] = {
        {text1_, PlanBox::Capital}, {text2_, PlanBox::Rate}, {text3_, PlanBox::Payment}, {text4_, PlanBox::Years}};
    for (const auto& [box, field] : boxes) {
        connect(box, &QLineEdit::textChanged, this, [this, field = field](const QString& text) {
            plan_.OnTextChanged(field, text.toStdString());
            ShowResults();
        });
    }
    connect(command1_, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(command2_, &QPushButton::clicked, this, &Form1::Command2_Click);

    Form_Load();
    text1_->setFocus();
}

AboutWindow* Form1::About() const { return about_; }

void Form1::Form_Load() {
    for (QLineEdit* box : {text1_, text2_, text3_, text4_}) {
        box->setText(QString());
    }
    plan_.ResetPlan();
    ShowResults();
}

void Form1::ShowResults() {
    if (plan_.Overflow()) {
        SetFittedText(*label7_, QStringLiteral("Dépassement"), resultFont_);
        label7_->setToolTip(QStringLiteral("Le résultat dépasse les montants que le programme sait calculer : "
                                           "corrigez un chiffre puis cliquez à nouveau sur « Calculer »."));
    } else {
        SetFittedText(*label7_, QString::fromStdString(plan_.FinalAmountText()), resultFont_);
        label7_->setToolTip(QString());
    }
    SetFittedText(*label10_, QString::fromStdString(plan_.InterestText()), resultFont_);
    label7_->setAccessibleName(label7_->text());
    label10_->setAccessibleName(label10_->text());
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
            if (clock.elapsed() < kQuietMilliseconds) {
                return true;
            }
            progress = std::make_unique<QProgressDialog>(QStringLiteral("Calcul en cours…"),
                                                         QStringLiteral("Annuler"), 0, kProgressSteps, this);
            progress->setObjectName(QStringLiteral("Progress"));
            progress->setWindowTitle(QStringLiteral("Orvelin"));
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
