// The main window end to end: what it shows at start, the worked plans typed and calculated under the
// regional setting, every way a box's text can change reaching the results, what screen readers say
// for a result, and the overflow message with its tooltip as the pointer rests on it.
#include "window_fixture.h"

#include <QAccessible>
#include <QClipboard>
#include <QHelpEvent>
#include <QTextDocumentFragment>
#include <QToolTip>

namespace {

// The separator a person of this run's regional setting expects, told by the setting's name alone.
QString ExpectedSeparator() {
    const QByteArray region = qgetenv("LC_ALL");
    return region.startsWith("fr") ? QStringLiteral(",") : QStringLiteral(".");
}

// What a screen reader reads as a control's text: its Text interface's, or nothing without one.
QString SpokenText(QWidget* widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    QAccessibleTextInterface* text = accessible ? accessible->textInterface() : nullptr;
    return text ? text->text(0, text->characterCount()) : QStringLiteral("(no Text interface)");
}

// The tooltip shown while the pointer rests on `widget`, or nothing: its words as they read, whether
// the tip is plain or rich text (whose table starts and ends a paragraph).
QString TipShownOver(QWidget* widget) {
    QToolTip::hideText();
    const QPoint at = widget->rect().center();
    QHelpEvent event(QEvent::ToolTip, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &event);
    return QToolTip::isVisible() ? QTextDocumentFragment::fromHtml(QToolTip::text()).toPlainText().trimmed()
                                 : QString();
}

// The window of the tooltip on the screen, or nothing when none shows.
QWidget* TipWindow() {
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto tip = std::find_if(windows.begin(), windows.end(),
                                  [](QWidget* window) { return window->inherits("QTipLabel") && window->isVisible(); });
    return tip == windows.end() ? nullptr : *tip;
}

}  // namespace

class Form1Test : public WindowFixture {
    Q_OBJECT

private slots:
    void startsEmptyWithFocusInFirstBox() {
        // The money bag, set once the event loop has run.
        QTRY_VERIFY(form_->windowIcon().availableSizes().contains(QSize(32, 32)));
        for (const char* box : {"Text1", "Text2", "Text3", "Text4"}) {
            QCOMPARE(Find<QLineEdit>(box)->text(), QString());
        }
        QCOMPARE(Shown("Label7"), QString());
        QCOMPARE(Shown("Label10"), QString());
        QCOMPARE(form_->focusWidget(), Find<QLineEdit>("Text1"));
        // Nothing typed: a calculation shows 0 and 0.
        Click("Command1");
        QCOMPARE(Shown("Label7"), QStringLiteral("0"));
        QCOMPARE(Shown("Label10"), QStringLiteral("0"));
    }

    void workedResults_data() {
        QTest::addColumn<QString>("capital");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("payment");
        QTest::addColumn<QString>("years");
        QTest::addColumn<QString>("finalAmount");
        QTest::addColumn<QString>("interest");
        auto row = [](const char* name, QString capital, QString rate, QString payment, QString years,
                      QString finalAmount, QString interest) {
            QTest::newRow(name) << capital << rate << payment << years << finalAmount << interest;
        };
        row("one year", "100", "12", "10", "1", "250.7758", "20.7758");
        row("two years", "100", "6", "10", "2", "378.3071", "28.3071");
        row("zero rate", "100", "0", "10", "1", "230", "0");
        row("zero years", "100", "12", "10", "0", "110", "0");
        row("negative years", "100", "12", "10", "-1", "110", "0");
        row("comma ends the rate", "100", "12,5", "10", "1", "250.7758", "20.7758");
    }

    void workedResults() {
        QFETCH(QString, capital);
        QFETCH(QString, rate);
        QFETCH(QString, payment);
        QFETCH(QString, years);
        QFETCH(QString, finalAmount);
        QFETCH(QString, interest);
        EnterPlan(capital, rate, payment, years);
        Click("Command1");
        QCOMPARE(Shown("Label7"), finalAmount.replace(QLatin1Char('.'), ExpectedSeparator()));
        QCOMPARE(Shown("Label10"), interest.replace(QLatin1Char('.'), ExpectedSeparator()));
        QCOMPARE(SpokenText(Find<QLabel>("Label7")), finalAmount);
    }

    void typedPastedCutAndSetTextsReachTheResults() {
        EnterPlan("100", "12", "10", "1");
        Click("Command1");
        QVERIFY(!Shown("Label7").isEmpty());
        QTest::keyClick(Find<QLineEdit>("Text3"), Qt::Key_Backspace);
        QCOMPARE(Shown("Label7"), QString());
        QCOMPARE(Shown("Label10"), QString());
        Type("Text3", "0");
        Find<QLineEdit>("Text4")->setText(QStringLiteral("2"));
        QCOMPARE(Shown("Label7"), QString());
        Click("Command1");
        QCOMPARE(Shown("Label7"), QStringLiteral("409") + ExpectedSeparator() + QStringLiteral("4055"));

        QApplication::clipboard()->setText(QStringLiteral("6"));
        auto* rate = Find<QLineEdit>("Text2");
        rate->clear();
        rate->paste();
        QCOMPARE(rate->text(), QStringLiteral("6"));
        QCOMPARE(Shown("Label7"), QString());
        Click("Command1");
        QCOMPARE(Shown("Label7"), QStringLiteral("378") + ExpectedSeparator() + QStringLiteral("3071"));
        rate->selectAll();
        rate->cut();
        QCOMPARE(Shown("Label7"), QString());
        Click("Command1");
        QCOMPARE(Shown("Label7"), QStringLiteral("350"));
    }

    // A screen reader says a result's label as its name, then its figure, the Text interface's text.
    void resultsSpeakTheirFigures() {
        EnterPlan("100", "0", "10", "1");
        Click("Command1");
        QCOMPARE(Find<QLabel>("Label7")->accessibleName(), QStringLiteral("Capital plus intérêts disponibles"));
        QCOMPARE(Find<QLabel>("Label10")->accessibleName(), QStringLiteral("Montant des intérêts"));
        QCOMPARE(SpokenText(Find<QLabel>("Label7")), QStringLiteral("230"));
        QCOMPARE(SpokenText(Find<QLabel>("Label10")), QStringLiteral("0"));
        Type(QStringLiteral("Text1"), QStringLiteral("0"));
        QCOMPARE(SpokenText(Find<QLabel>("Label7")), QString());
        QCOMPARE(Find<QLabel>("Label7")->accessibleName(), QStringLiteral("Capital plus intérêts disponibles"));
    }

    // A screen reader places each character of a result where the label draws it: Orca's review reads a
    // line of the window from the characters it finds on it. The ink of the figure, in the label's
    // picture, lies inside the characters' places, which follow each other from left to right, and a
    // point in a character's place is that character.
    void resultCharactersArePlacedWhereTheyAreDrawn() {
        EnterPlan("100", "0", "10", "1");
        Click("Command1");
        auto* label = Find<QLabel>("Label7");
        QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(label)->textInterface();
        QVERIFY(text);
        QCOMPARE(text->characterCount(), 3);
        const QRect onScreen(label->mapToGlobal(QPoint(0, 0)), label->size());
        int right = onScreen.left();
        for (int offset = 0; offset < text->characterCount(); ++offset) {
            const QRect place = text->characterRect(offset);
            QVERIFY2(!place.isEmpty() && onScreen.contains(place), qPrintable(QString::number(offset)));
            QVERIFY(place.left() >= right - 1);
            right = place.right();
            QCOMPARE(text->offsetAtPoint(place.center()), offset);
        }
        QCOMPARE(text->characterRect(3), QRect());
        // The columns of the label's picture that differ from its background: the figure's ink.
        const QImage picture = label->grab().toImage();
        const QRgb background = picture.pixel(0, 0);
        const int first = text->characterRect(0).left() - onScreen.left();
        const int last = text->characterRect(2).right() - onScreen.left();
        int inked = 0;
        for (int x = 0; x < picture.width(); ++x) {
            for (int y = 0; y < picture.height(); ++y) {
                if (picture.pixel(x, y) != background) {
                    QVERIFY2(x >= first - 1 && x <= last + 1,
                             qPrintable(QStringLiteral("ink at %1, outside %2 to %3").arg(x).arg(first).arg(last)));
                    ++inked;
                    break;
                }
            }
        }
        QVERIFY(inked > 5);
    }

    void overflowShowsAMessageAndItsTip() {
        EnterPlan("1e400", "0", "0", "1");
        Click("Command1");
        QCOMPARE(Shown("Label7"), QStringLiteral("Dépassement"));
        QCOMPARE(Shown("Label10"), QString());
        QCOMPARE(TipShownOver(Find<QLabel>("Label7")),
                 QStringLiteral("Le résultat dépasse les montants que le programme sait calculer : corrigez un "
                                "chiffre puis cliquez à nouveau sur « Calculer »."));
        // Wrapped within twice the figure's 2775 twips, 370 pixels, with the tip's own margins around: on
        // one line it would be some 760 pixels wide.
        QWidget* tip = TipWindow();
        QVERIFY(tip);
        QVERIFY2(tip->width() >= 370 && tip->width() <= 370 + 20, qPrintable(QString::number(tip->width())));
        QVERIFY(tip->height() >= 2 * tip->fontMetrics().height());
        // Screen readers hear the words alone.
        QCOMPARE(Find<QLabel>("Label7")->accessibleDescription(), TipShownOver(Find<QLabel>("Label7")));
        // The figures stay as typed and a corrected one calculates again, with no tip left.
        QCOMPARE(Find<QLineEdit>("Text1")->text(), QStringLiteral("1e400"));
        QTest::keyClick(Find<QLineEdit>("Text1"), Qt::Key_Backspace);
        QTest::keyClick(Find<QLineEdit>("Text1"), Qt::Key_Backspace);
        Click("Command1");
        QCOMPARE(Shown("Label7"), QStringLiteral("10000"));
        QCOMPARE(TipShownOver(Find<QLabel>("Label7")), QString());
    }
};

ORVELIN_WINDOW_TEST_MAIN(Form1Test)
#include "form1_test.moc"
