/*
 * Builds a fixed-size window of labels, a picture and an OK button, all placed by hand in twips
 * with no layout. The constructor does all the work: small helpers make the plain labels and set
 * fonts and colours, then two signals are connected. A click on the address label goes to
 * Label5_Click, which hands the address to the mail opener. A click on OK closes the window, which
 * also destroys it.
 */
#include "about_window.h"

#include "author.h"
#include "clickable_label.h"
#include "fitted_text.h"
#include "mail_opener.h"
#include "twips.h"
#include "app_setup.h"

#include <QCursor>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace {

// Where the pointer's drawing points from: the tip of the bag's tied top.
constexpr int kPointerHotspotX = 15;
constexpr int kPointerHotspotY = 0;

// The size is set in pixels through PointsToPixels, so 12 points give 16 pixels and 18 give 24
// whatever the screen's dpi. SetUpApplication registers a substitute for this family name.
QFont SansSerif(double points) {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(PointsToPixels(points));
    return font;
}

// The parent owns the label and deletes it, so callers keep the pointer only to finish setting it
// up.
QLabel* MakeLabel(QWidget* parent, const char* name, const QRect& rect, const QFont& font) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(rect);
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// Works on a copy of the widget's palette, so roles other than WindowText keep their colours.
void SetTextColour(QWidget& widget, const QColor& colour) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, colour);
    widget.setPalette(palette);
}

}  // namespace

AboutWindow::AboutWindow() {
    setObjectName(QStringLiteral("About"));
    // Closing deletes the window, so it must be created with new, and a plain pointer to it
    // dangles afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Form2"));
    resize(FromTwips(8010), FromTwips(6570));
    setFixedSize(size());

    // Decoded here, when the window opens, not at the program's start.
    auto* picture = MakeLabel(this, "Picture1", TwipsRect(240, 240, 3375, 3375), QFont());
    picture->setPixmap(LoadPicture(QStringLiteral(":/banknote.jpg"), "JPEG"));
    picture->setAccessibleName(QStringLiteral("Billet de banque, recto et verso"));

    auto* label1 = MakeLabel(this, "Label1", TwipsRect(4560, 240, 3135, 495), SansSerif(18));
    label1->setText(QStringLiteral("Orvelin"));
    SetTextColour(*label1, QColor(255, 0, 0));
    auto* label2 = MakeLabel(this, "Label2", TwipsRect(4560, 1080, 3135, 495), SansSerif(12));
    label2->setText(QStringLiteral("version 1"));
    auto* label3 = MakeLabel(this, "Label3", TwipsRect(4560, 1920, 3255, 375), SansSerif(12));
    SetFittedText(*label3, QStringLiteral("Auteur : ") + QString::fromUtf8(kAuthorName), label3->font());
    SetTextColour(*label3, QColor(0, 0, 255));
    auto* label4 = MakeLabel(this, "Label4", TwipsRect(360, 3840, 7455, 615), SansSerif(12));
    label4->setWordWrap(true);
    label4->setText(QStringLiteral("Si ce logiciel vous a plus, ou si vous souhaitez le voir évoluer, "
                                   "n'hésitez pas à m'écrire"));

    // Not made by MakeLabel, which creates a plain QLabel without the clicked signal; name, place
    // and alignment are therefore set here.
    auto* label5 = new ClickableLabel(this);
    label5->setObjectName(QStringLiteral("Label5"));
    label5->setGeometry(TwipsRect(1680, 4560, 4215, 495));
    label5->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetFittedText(*label5, QString::fromUtf8(kAuthorEmail), SansSerif(18));
    SetTextColour(*label5, QColor(255, 0, 0));
    label5->setAccessibleName(QStringLiteral("Écrire à ") + QString::fromUtf8(kAuthorEmail));
    label5->setCursor(QCursor(LoadPicture(QStringLiteral(":/icons/orvelin-32.png"), "PNG"), kPointerHotspotX, kPointerHotspotY));
    connect(label5, &ClickableLabel::clicked, this, &AboutWindow::Label5_Click);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("CommandOK"));
    ok->setGeometry(TwipsRect(5400, 5400, 2295, 495));
    ok->setFont(SansSerif(18));
    ok->setAutoDefault(false);
    ok->setDefault(false);
    connect(ok, &QPushButton::clicked, this, &QWidget::close);
    ok->setFocus();
}

// Takes the address from the constant, not from the label, whose text was fitted to its box.
void AboutWindow::Label5_Click() { OpenMailAddress(QString::fromUtf8(kAuthorEmail), this); }
