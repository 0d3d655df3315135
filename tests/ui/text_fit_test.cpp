/*
 * Checks that no label, group box title or push button caption in the main and About windows is
 * larger than the space its control gives it. Each test gets a freshly shown form from init.
 * VerifyAllFit then walks a window's child widgets and compares the two sizes Measure returns for
 * each, while the data-driven test first enters a capital and clicks the button so that a result
 * is there to measure.
 */
#include "about_window.h"
#include "form1.h"
#include "offscreen_test_main.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

namespace {

// The room a control gives its text, and the text's own extent, both in the control's font as drawn on
// this screen (its scale factor included).
struct Fit {
    QSize text;
    QSize room;
};

Fit Measure(QWidget& widget) {
    const QFontMetrics metrics(widget.font(), &widget);
    if (auto* label = qobject_cast<QLabel*>(&widget)) {
        const QRect room = label->contentsRect();
        const int flags = label->wordWrap() ? Qt::TextWordWrap : 0;
        // With word wrap on, the text is broken at the room's width, so a text that is too long
        // shows up mostly as excess height; without it, as excess width.
        return {metrics.boundingRect(room, flags | int(label->alignment()), label->text()).size(), room.size()};
    }
    if (auto* frame = qobject_cast<QGroupBox*>(&widget)) {
        return {QSize(metrics.horizontalAdvance(frame->title()), metrics.height()),
                QSize(frame->width() - 16, frame->height())};
    }
    // Not checked for null: a caller must pass a label, a group box or a push button, which the
    // filter in VerifyAllFit ensures.
    auto* button = qobject_cast<QPushButton*>(&widget);
    // A button's frame takes a few pixels on each side.
    return {QSize(metrics.horizontalAdvance(button->text()), metrics.height()),
            QSize(button->width() - 8, button->height() - 2)};
}

void VerifyAllFit(QWidget& window) {
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (!qobject_cast<QLabel*>(widget) && !qobject_cast<QGroupBox*>(widget) && !qobject_cast<QPushButton*>(widget)) {
            continue;
        }
        const Fit fit = Measure(*widget);
        // A failure returns from this function at once, so only the first text that does not fit
        // is reported for a window.
        QVERIFY2(fit.text.width() <= fit.room.width() && fit.text.height() <= fit.room.height(),
                 qPrintable(QStringLiteral("%1: text %2x%3 in %4x%5")
                                .arg(widget->objectName())
                                .arg(fit.text.width())
                                .arg(fit.text.height())
                                .arg(fit.room.width())
                                .arg(fit.room.height())));
    }
}

}  // namespace

class TextFitTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<Form1> form_;

    void Enter(const char* box, const QString& text) { form_->findChild<QLineEdit*>(QString::fromLatin1(box))->setText(text); }
    QLabel* Label(const char* name) { return form_->findChild<QLabel*>(QString::fromLatin1(name)); }

private slots:
    void init() {
        form_ = std::make_unique<Form1>(QStringLiteral(","));
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    }
    void cleanup() { form_.reset(); }

    void fixedTextsFit() {
        VerifyAllFit(*form_);
        QTest::mouseClick(form_->findChild<QPushButton*>(QStringLiteral("Command2")), Qt::LeftButton);
        AboutWindow* about = form_->About();
        QVERIFY(QTest::qWaitForWindowExposed(about));
        VerifyAllFit(*about);
        delete about;
    }

    void resultsShrinkOnlyWhenTheyWouldNotFit_data() {
        QTest::addColumn<QString>("capital");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("smaller");
        QTest::newRow("short amount") << "250.7758" << "250,7758" << false;
        // Doubles of this size are 0.125 apart, and ,625 is the one nearest to ,5808, the lowest
        // amount a signed 64-bit count of ten-thousandths can hold.
        QTest::newRow("most negative amount") << "-922337203685477.625" << "-922337203685477,5808" << true;
        QTest::newRow("overflow message") << "1e300" << "Dépassement" << false;
    }

    void resultsShrinkOnlyWhenTheyWouldNotFit() {
        QFETCH(QString, capital);
        QFETCH(QString, shown);
        QFETCH(bool, smaller);
        Enter("Text1", capital);
        QTest::mouseClick(form_->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
        QLabel* amount = Label("Label7");
        QCOMPARE(amount->text(), shown);
        QCOMPARE(amount->font().family(), QStringLiteral("Arial"));
        // The threshold is in pixels: a font set in points has a pixelSize() of -1 and would count
        // as smaller.
        QCOMPARE(amount->font().pixelSize() < 19, smaller);
        VerifyAllFit(*form_);
    }
};

ORVELIN_UI_TEST_MAIN(TextFitTest)
#include "text_fit_test.moc"
