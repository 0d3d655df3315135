// The main window end to end: what it shows at start, the worked plans typed and calculated under the
// regional setting, every way a box's text can change reaching the results, what screen readers say
// for a result, and the overflow message with its tooltip as the pointer rests on it.
#include "window_fixture.h"
#include "worked_plans.h"

#include <QAccessible>
#include <QClipboard>
#include <QHelpEvent>
#include <QMessageBox>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextLayout>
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
// the tip is plain or rich text (whose table starts and ends a paragraph), no-break spaces kept.
QString TipShownOver(QWidget* widget) {
    QToolTip::hideText();
    const QPoint at = widget->rect().center();
    QHelpEvent event(QEvent::ToolTip, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &event);
    if (!QToolTip::isVisible()) {
        return {};
    }
    QTextDocument tip;
    tip.setHtml(QToolTip::text());
    QStringList paragraphs;
    for (QTextBlock block = tip.begin(); block.isValid(); block = block.next()) {
        if (!block.text().isEmpty()) {
            paragraphs << block.text();
        }
    }
    return paragraphs.join(u'\n');
}

// The window of the tooltip on the screen, or nothing when none shows.
QWidget* TipWindow() {
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto tip = std::find_if(windows.begin(), windows.end(),
                                  [](QWidget* window) { return window->inherits("QTipLabel") && window->isVisible(); });
    return tip == windows.end() ? nullptr : *tip;
}

// The lines of `document` as laid out, each as it reads.
QStringList LinesOf(const QTextDocument& document) {
    // Laid out once its size is asked.
    document.size();
    QStringList lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            lines << block.text().mid(layout->lineAt(i).textStart(), layout->lineAt(i).textLength());
        }
    }
    return lines;
}

// The line breaks a French reader would not accept: a line that ends on an opening guillemet, or one
// that starts on a closing guillemet or a colon, each given as the two lines around it.
QStringList BreaksInsideSigns(const QStringList& lines) {
    QStringList wrong;
    for (int i = 1; i < lines.size(); ++i) {
        QString before = lines[i - 1];
        // Only the plain blanks a line break eats; QString::trimmed would take the no-break ones too.
        while (before.endsWith(u' ')) {
            before.chop(1);
        }
        if (before.endsWith(u'«') || lines[i].startsWith(u'»') || lines[i].startsWith(u':')) {
            wrong << lines[i - 1] + QStringLiteral(" | ") + lines[i];
        }
    }
    return wrong;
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
        for (const WorkedPlan& plan : kWorkedPlans) {
            QTest::newRow(plan.name) << QString::fromUtf8(plan.capital) << QString::fromUtf8(plan.rate)
                                     << QString::fromUtf8(plan.payment) << QString::fromUtf8(plan.years)
                                     << QString::fromUtf8(plan.finalAmount) << QString::fromUtf8(plan.interest);
        }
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

    // What Form1 sets through its front end replaces what was typed, and the box reports the change as
    // typing does; the text the box shows already is no change.
    void setTextReplacesTypedTextAndReportsOnlyAChange() {
        EnterPlan(QString(), "12", "10", "1");
        Type("Text1", "100");
        QCOMPARE(Find<QLineEdit>("Text1")->text(), QStringLiteral("100"));
        Click("Command1");
        const QString result = QStringLiteral("250") + ExpectedSeparator() + QStringLiteral("7758");
        QCOMPARE(Shown("Label7"), result);
        FrontEnd& frontEnd = *form_;
        frontEnd.SetText(ControlRole::CapitalInput, "100");
        QCOMPARE(Shown("Label7"), result);
        frontEnd.SetText(ControlRole::CapitalInput, "");
        QCOMPARE(Find<QLineEdit>("Text1")->text(), QString());
        QCOMPARE(Shown("Label7"), QString());
        QCOMPARE(Shown("Label10"), QString());
    }

    // What Form1 tells the user shows in a box over the main window, under the program's name, and waits
    // for its button; the main window's figures and results are as they were once it is closed.
    void toldInABoxOverTheMainWindow() {
        EnterPlan("100", "12", "10", "1");
        Click("Command1");
        const QString result = Shown("Label7");
        QVERIFY(!result.isEmpty());
        QString title;
        QString text;
        QWidget* owner = nullptr;
        Qt::WindowModality modality = Qt::NonModal;
        auto* look = new QTimer(form_.get());
        look->setInterval(10);
        connect(look, &QTimer::timeout, look, [&, look] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) {
                return;
            }
            look->stop();
            title = box->windowTitle();
            text = box->text();
            owner = box->parentWidget();
            modality = box->windowModality();
            ClickOn(box->button(QMessageBox::Ok));
        });
        look->start();
        // A box that never shows, or never closes, is closed all the same and the comparisons below fail.
        QTimer::singleShot(5000, form_.get(), [] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                modal->close();
            }
        });
        FrontEnd& frontEnd = *form_;
        frontEnd.TellUser("La fenêtre « A Propos » n'a pas pu être ouverte.");
        delete look;
        QCOMPARE(title, QStringLiteral("Orvelin"));
        QCOMPARE(text, QStringLiteral("La fenêtre « A Propos » n'a pas pu être ouverte."));
        QCOMPARE(owner, form_.get());
        QCOMPARE(modality, Qt::WindowModal);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QCOMPARE(Find<QLineEdit>("Text1")->text(), QStringLiteral("100"));
        QCOMPARE(Shown("Label7"), result);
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
                 QStringLiteral("Le résultat dépasse les montants que le programme sait calculer\u00a0: "
                                "corrigez un chiffre puis cliquez à nouveau sur «\u00a0Calculer\u00a0»."));
        // Wrapped within twice the figure's 2775 twips, 370 pixels, with the tip's own margins around: on
        // one line it would be some 760 pixels wide.
        QWidget* tip = TipWindow();
        QVERIFY(tip);
        QVERIFY2(tip->width() >= 370 && tip->width() <= 370 + 20, qPrintable(QString::number(tip->width())));
        QVERIFY(tip->height() >= 2 * tip->fontMetrics().height());
        // Its lines as the tip lays them out, in its font at its width: none parts a name from its
        // guillemets or a colon from its word.
        QTextDocument shown;
        shown.setDefaultFont(tip->font());
        shown.setHtml(QToolTip::text());
        const QStringList lines = LinesOf(shown);
        QVERIFY2(lines.size() >= 2, qPrintable(lines.join(u'/')));
        QCOMPARE(BreaksInsideSigns(lines), QStringList());
        // Nor at any other width, as another font or dpi would break it, from a word a line down to one
        // line for the whole tip.
        const QString words = TipShownOver(Find<QLabel>("Label7"));
        for (int width = 60; width <= 800; ++width) {
            QTextDocument laidOut;
            laidOut.setDefaultFont(tip->font());
            // A word wider than the line overflows it, as in the tip, rather than breaking anywhere.
            laidOut.setDefaultTextOption(QTextOption(Qt::AlignLeft));
            laidOut.setPlainText(words);
            laidOut.setTextWidth(width);
            const QStringList wrong = BreaksInsideSigns(LinesOf(laidOut));
            QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("%1 px: ").arg(width) + wrong.join(u'/')));
        }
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
