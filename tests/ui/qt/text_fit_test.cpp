#include "window_fixture.h"

#include <QAbstractButton>
#include <QGroupBox>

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
        return {metrics.boundingRect(room, flags | int(label->alignment()), label->text()).size(), room.size()};
    }
    if (auto* frame = qobject_cast<QGroupBox*>(&widget)) {
        return {QSize(metrics.horizontalAdvance(frame->title()), metrics.height()),
                QSize(frame->width() - 16, frame->height())};
    }
    auto* button = qobject_cast<QPushButton*>(&widget);
    // A button's frame takes a few pixels on each side.
    return {QSize(metrics.horizontalAdvance(button->text()), metrics.height()),
            QSize(button->width() - 8, button->height() - 2)};
}

void VerifyAllFit(QWidget& window) {
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (!qobject_cast<QLabel*>(widget) && !qobject_cast<QGroupBox*>(widget) &&
            !qobject_cast<QPushButton*>(widget)) {
            continue;
        }
        const Fit fit = Measure(*widget);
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

class TextFitTest : public WindowFixture {
    Q_OBJECT

public:
    TextFitTest() : WindowFixture(",") {}

private slots:
    void fixedTextsFit() {
        VerifyAllFit(*form_);
        QTest::mouseClick(form_->findChild<QPushButton*>(QStringLiteral("Command2")), Qt::LeftButton);
        AboutWindow* about = form_->About();
        QVERIFY(QTest::qWaitForWindowExposed(about));
        VerifyAllFit(*about);
        about->close();
        ProgressWindow progress(*form_, [] {});
        progress.show();
        QVERIFY(QTest::qWaitForWindowExposed(&progress));
        VerifyAllFit(progress);
    }

    void resultsShrinkOnlyWhenTheyWouldNotFit_data() {
        QTest::addColumn<QString>("capital");  // with nothing else typed
        QTest::addColumn<QString>("amount");
        QTest::addColumn<bool>("amountSmaller");
        QTest::addColumn<QString>("interest");
        QTest::addColumn<bool>("interestSmaller");
        auto row = [](const char* name, QString capital, QString amount, bool amountSmaller, QString interest,
                      bool interestSmaller) {
            QTest::newRow(name) << capital << amount << amountSmaller << interest << interestSmaller;
        };
        row("short figures", "250.7758", "250,7758", false, "0", false);
        row("most negative amount", "-922337203685477.625", "-922337203685477,5808", true, "0", false);
        // The capital rounds away to nothing: all of it shows as negative interest, in fifteen digits.
        row("long interest", "0.000012345678901234", "0", false, "-1,2345678901234E-05", true);
        row("overflow message", "1e300", "Dépassement", false, "", false);
    }

    void resultsShrinkOnlyWhenTheyWouldNotFit() {
        QFETCH(QString, capital);
        QFETCH(QString, amount);
        QFETCH(bool, amountSmaller);
        QFETCH(QString, interest);
        QFETCH(bool, interestSmaller);
        Find<QLineEdit>(QStringLiteral("Text1"))->setText(capital);
        Click(QStringLiteral("Command1"));
        const std::pair<QString, std::pair<QString, bool>> results[] = {
            {QStringLiteral("Label7"), {amount, amountSmaller}},
            {QStringLiteral("Label10"), {interest, interestSmaller}}};
        for (const auto& [name, expected] : results) {
            auto* label = Find<QLabel>(name);
            QCOMPARE(label->text(), expected.first);
            QCOMPARE(QFontInfo(label->font()).family(), QStringLiteral("Liberation Sans"));
            QCOMPARE(label->font().pixelSize() < 19, expected.second);
        }
        VerifyAllFit(*form_);
        // The next figures that fit are shown at the full size again.
        Find<QLineEdit>(QStringLiteral("Text1"))->setText(QStringLiteral("1"));
        Click(QStringLiteral("Command1"));
        QCOMPARE(Find<QLabel>(QStringLiteral("Label7"))->font().pixelSize(), 19);
        QCOMPARE(Find<QLabel>(QStringLiteral("Label10"))->font().pixelSize(), 19);
    }
};

ORVELIN_WINDOW_TEST_MAIN(TextFitTest)
#include "text_fit_test.moc"
