/*
 * Drives Form1 through simulated keys and mouse clicks, then compares what its labels, palettes
 * and windows show with fixed expected values. Every test starts on a freshly shown form and ends
 * with a check that no window is left visible. A click on the calculate button does not return
 * until the calculation has ended, so anything that has to happen during a long run is scheduled
 * beforehand on a timer, which fires from the event loop inside that run.
 */
#include "about_window.h"
#include "form1.h"
#include "offscreen_test_main.h"
#include "window_watch.h"

#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// The separator a person of this run's regional setting expects, told by the setting's name alone.
QString ExpectedSeparator() {
    // Reads the environment directly instead of calling RegionalDecimalSeparator(), which init()
    // hands to the form, so a mistake there cannot make both sides agree. With LC_ALL set to
    // fr_FR.UTF-8 this gives a comma; with the variable unset it gives a point.
    const QByteArray region = qgetenv("LC_ALL");
    return region.startsWith("fr") ? QStringLiteral(",") : QStringLiteral(".");
}

// Counts the progress windows shown while it lives.
class ProgressWatch : public QObject {
public:
    // A filter on the application object sees events on their way to other objects, so the dialog
    // is noticed without the test holding a pointer to it.
    ProgressWatch() { qApp->installEventFilter(this); }
    ~ProgressWatch() override { qApp->removeEventFilter(this); }
    int shown = 0;

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Show && qobject_cast<QProgressDialog*>(object)) {
            ++shown;
        }
        // False lets the event travel on to its receiver; true would swallow it, and the dialog
        // would never get its Show event.
        return false;
    }
};

// Runs `action` once a progress window is up, from inside the running calculation's event loop.
void WhenProgressShows(std::function<void(QProgressDialog&)> action) {
    // The timer is its own connection context and carries a copy of the action, so both outlive
    // this function and go together. It polls every 20 ms until a progress window is visible.
    auto* timer = new QTimer(qApp);
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, action] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* progress = qobject_cast<QProgressDialog*>(widget);
            if (progress && progress->isVisible()) {
                // Stopped before the action runs, so that events handled during the action cannot
                // fire the timer again and run it twice. The deletion is deferred, because the
                // lambda being executed belongs to this timer's connection.
                timer->stop();
                timer->deleteLater();
                action(*progress);
                return;
            }
        }
    });
    timer->start();
}

}  // namespace

// Qt Test finds the private slots by name: init() and cleanup() run around every test function and
// again around every data row, and a slot ending in _data fills the table for the slot it is named
// after. Renaming one of these silently breaks that link.
class Form1Test : public QObject {
    Q_OBJECT

private:
    // Replaced for every test or data row, so typed figures and results do not carry over from one
    // to the next.
    std::unique_ptr<Form1> form_;

    // Looks the control up by object name and type, at any depth below the form. A missing control
    // aborts the whole run through qFatal, so callers use the result without a null check.
    template <typename T>
    T* Find(const char* name) {
        T* widget = form_->findChild<T*>(QString::fromLatin1(name));
        if (!widget) {
            qFatal("no control %s", name);
        }
        return widget;
    }
    QString Shown(const char* label) { return Find<QLabel>(label)->text(); }
    // Sends key events rather than setting the text, so the characters join what the box already
    // holds; EnterPlan() clears the boxes first for that reason.
    void Type(const char* box, const QString& text) { QTest::keyClicks(Find<QLineEdit>(box), text); }
    void Click(const char* button) { QTest::mouseClick(Find<QPushButton>(button), Qt::LeftButton); }
    // Takes the figures as text so that tests can enter input that is not a clean number, such as
    // "12,5". Clearing first lets a test enter a second plan on the same form.
    void EnterPlan(const QString& capital, const QString& rate, const QString& payment, const QString& years) {
        for (const char* box : {"Text1", "Text2", "Text3", "Text4"}) {
            Find<QLineEdit>(box)->clear();
        }
        Type("Text1", capital);
        Type("Text2", rate);
        Type("Text3", payment);
        Type("Text4", years);
    }

private slots:
    void init() {
        form_ = std::make_unique<Form1>(RegionalDecimalSeparator());
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    }

    // The About window is deleted separately, before the form. A test may have let that window
    // destroy itself already, so About() has to give null by then, or it would be deleted twice.
    // The last comparison fails the test if a window is still visible, and names it.
    void cleanup() {
        if (form_ && form_->About()) {
            delete form_->About();
        }
        form_.reset();
        QCOMPARE(VisibleWindows(), QStringList());
    }

    void startsEmptyWithFocusInFirstBox() {
        QCOMPARE(form_->windowTitle(), QStringLiteral("Orvelin"));
        // The money bag, set once the event loop has run.
        QTRY_VERIFY(form_->windowIcon().availableSizes().contains(QSize(32, 32)));
        QCOMPARE(form_->geometry(), QRect(86, 34, 623, 463));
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

    // The expected sums follow one rule: a payment is added at the start, then each month earns a
    // twelfth of the yearly rate and adds another payment. At rate 0 for one year that is 100 + 10
    // + 12 × 10 = 230. At 12 percent the 110 grows to 123.9508 and the twelve payments to
    // 126.8250, together 250.7758. Interest is what exceeds the money paid in: 250.7758 - 230 =
    // 20.7758. With zero or negative years no month runs, which leaves 110.
    void workedResults_data() {
        QTest::addColumn<QString>("capital");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("payment");
        QTest::addColumn<QString>("years");
        QTest::addColumn<QString>("finalAmount");
        QTest::addColumn<QString>("interest");
        QTest::newRow("one year") << "100" << "12" << "10" << "1" << "250.7758" << "20.7758";
        QTest::newRow("two years") << "100" << "6" << "10" << "2" << "378.3071" << "28.3071";
        QTest::newRow("zero rate") << "100" << "0" << "10" << "1" << "230" << "0";
        QTest::newRow("zero years") << "100" << "12" << "10" << "0" << "110" << "0";
        QTest::newRow("negative years") << "100" << "12" << "10" << "-1" << "110" << "0";
        // The number ends at the comma whatever the regional setting is, so "12,5" gives the same
        // result as 12.
        QTest::newRow("comma ends the rate") << "100" << "12,5" << "10" << "1" << "250.7758" << "20.7758";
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
        // QString::replace changes finalAmount itself, so the accessible name two lines below is
        // compared with the regional form too: under a French setting both checks expect
        // "250,7758".
        QCOMPARE(Shown("Label7"), finalAmount.replace(QLatin1Char('.'), ExpectedSeparator()));
        QCOMPARE(Shown("Label10"), interest.replace(QLatin1Char('.'), ExpectedSeparator()));
        QCOMPARE(Find<QLabel>("Label7")->accessibleName(), finalAmount);
    }

    // One row for each input box. The letter row turns "100" into "100x", which shows that the
    // edit itself empties the results, whether or not it adds a digit.
    void everyEditEmptiesBothResults_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("edit");
        QTest::newRow("typed letter after a number") << "Text1" << "x";
        QTest::newRow("rate digit") << "Text2" << "5";
        QTest::newRow("payment") << "Text3" << "1";
        QTest::newRow("years backspace") << "Text4" << "\b";
    }

    void everyEditEmptiesBothResults() {
        QFETCH(QString, box);
        QFETCH(QString, edit);
        EnterPlan("100", "12", "10", "1");
        Click("Command1");
        // Without a result on show beforehand, the empty labels checked at the end would prove
        // nothing.
        QVERIFY(!Shown("Label7").isEmpty());
        auto* target = Find<QLineEdit>(box.toLatin1().constData());
        // "\b" is a marker in the table for the Backspace key, which is sent as a key code instead
        // of as typed text.
        if (edit == QLatin1String("\b")) {
            QTest::keyClick(target, Qt::Key_Backspace);
        } else {
            QTest::keyClicks(target, edit);
        }
        QCOMPARE(Shown("Label7"), QString());
        QCOMPARE(Shown("Label10"), QString());
    }

    // Changes the boxes without typing: by setText, by paste and by cut. Each must empty the
    // result, and the next click must use the new figure. Two years at 12 percent give 409.4055
    // and at 6 percent 378.3071; with the rate cut away it counts as 0, so 100 + 10 + 24 × 10 =
    // 350.
    void programmaticPastedAndCutChangesCount() {
        EnterPlan("100", "12", "10", "1");
        Click("Command1");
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

    void layout_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("twips");  // left, top, width, height
        QTest::addColumn<QString>("family");
        QTest::addColumn<double>("points");
        QTest::addColumn<QColor>("text");    // invalid: the system's
        QTest::addColumn<QColor>("back");    // invalid: the system's
        // A default-constructed QColor is invalid, which is how a row says that the system colour
        // is expected.
        const QColor system;
        const QColor inputs(255, 224, 192);
        const QColor results(255, 192, 128);
        const QColor blue(0, 0, 255);
        // The name serves both as the row's title in the test output and as the object name that
        // layout() looks up. Positions are relative to the parent widget, so those of controls
        // inside a frame count from that frame's corner.
        auto row = [](const char* name, QRect twips, const char* family, double points, QColor text, QColor back) {
            QTest::newRow(name) << QString::fromLatin1(name) << twips << QString::fromLatin1(family) << points << text
                                << back;
        };
        row("Label1", {120, 0, 4935, 615}, "MS Sans Serif", 18, QColor(192, 0, 0), QColor(255, 255, 128));
        row("Command2", {5760, 120, 3255, 495}, "MS Sans Serif", 18, system, system);
        row("Frame1", {120, 840, 9015, 6015}, "Arial", 12, blue, inputs);
        row("Label2", {360, 480, 2415, 375}, "Arial", 12, QColor(0, 0, 0), inputs);
        row("Text1", {3240, 360, 2055, 495}, "Arial", 14.25, system, system);
        row("Label3", {120, 1080, 2775, 375}, "Arial", 12, system, inputs);
        row("Text2", {3240, 960, 1335, 495}, "Arial", 14.25, system, system);
        row("Label4", {120, 1800, 2775, 375}, "Arial", 12, system, inputs);
        row("Text3", {3240, 1680, 2055, 495}, "Arial", 14.25, system, system);
        row("Label5", {120, 2520, 2895, 375}, "Arial", 12, system, inputs);
        row("Text4", {3240, 2400, 1335, 495}, "Arial", 14.25, system, system);
        row("Command1", {6480, 1200, 2055, 975}, "MS Sans Serif", 18, system, system);
        row("Frame2", {360, 3240, 8535, 2655}, "Arial", 12, blue, results);
        row("Label6", {240, 480, 3975, 375}, "Arial", 12, system, results);
        row("Label7", {4680, 480, 2775, 375}, "Arial", 14.25, system, results);
        row("Label9", {240, 960, 3975, 375}, "Arial", 12, system, results);
        row("Label10", {4680, 960, 2775, 495}, "Arial", 14.25, system, results);
    }

    void layout() {
        QFETCH(QString, name);
        QFETCH(QRect, twips);
        QFETCH(QString, family);
        QFETCH(double, points);
        QFETCH(QColor, text);
        QFETCH(QColor, back);
        auto* widget = form_->findChild<QWidget*>(name);
        QVERIFY(widget);
        // Fifteen twips make one pixel at 96 dots per inch (1440 / 96). The table's values divide
        // evenly, so nothing is rounded: Label1's 4935 by 615 becomes 329 by 41.
        QCOMPARE(widget->geometry(),
                 QRect(twips.x() / 15, twips.y() / 15, twips.width() / 15, twips.height() / 15));
        QCOMPARE(widget->font().family(), family);
        // A point is 1/72 inch, so 14.25 points at 96 dots per inch are 19 pixels, 12 are 16 and
        // 18 are 24.
        QCOMPARE(widget->font().pixelSize(), qRound(points * 96 / 72));
        // font() reports the family that was asked for, QFontInfo the one really used. The test
        // therefore needs Liberation Sans installed and substituted for both requested families.
        QCOMPARE(QFontInfo(widget->font()).family(), QStringLiteral("Liberation Sans"));
        const QPalette system = QApplication::palette();
        const bool isBox = qobject_cast<QLineEdit*>(widget);
        const bool isButton = qobject_cast<QPushButton*>(widget);
        // Boxes and buttons paint with other palette roles than labels and frames, and must keep
        // the system's colours. They leave here, so a row for another kind of widget needs a valid
        // background colour.
        if (isBox || isButton) {
            const QPalette::ColorRole textRole = isBox ? QPalette::Text : QPalette::ButtonText;
            const QPalette::ColorRole backRole = isBox ? QPalette::Base : QPalette::Button;
            QCOMPARE(widget->palette().color(textRole), system.color(textRole));
            QCOMPARE(widget->palette().color(backRole), system.color(backRole));
            return;
        }
        QCOMPARE(widget->palette().color(QPalette::WindowText),
                 text.isValid() ? text : system.color(QPalette::WindowText));
        QCOMPARE(widget->palette().color(QPalette::Window), back);
        // What is on screen, not only what the palette says: the fill at an inner corner and, for the
        // frames, blue pixels in the caption.
        const QImage image = widget->grab().toImage();
        // Four pixels in from the right and bottom clears the border and the nested frame: Frame1
        // is sampled at (597, 397), while Frame2 inside it ends before (593, 393).
        QCOMPARE(QColor(image.pixel(image.width() - 4, image.height() - 4)), back);
        if (qobject_cast<QGroupBox*>(widget)) {
            // Looks for one clearly blue pixel in the left half of the top 18 rows. The thresholds
            // leave room for smoothed glyph edges, and the search stops at the first hit.
            bool captionBlue = false;
            for (int x = 0; x < image.width() / 2 && !captionBlue; ++x) {
                for (int y = 0; y < 18 && !captionBlue; ++y) {
                    const QColor pixel(image.pixel(x, y));
                    captionBlue = pixel.blue() > 200 && pixel.red() < 80 && pixel.green() < 80;
                }
            }
            QVERIFY(captionBlue);
        }
    }

    void alignments() {
        // Read by property name because QLabel and QLineEdit share no base class with an
        // alignment() method. The checks mask single flags, so a vertical alignment set alongside
        // does not matter.
        const auto aligned = [this](const char* name) { return Find<QWidget>(name)->property("alignment").toInt(); };
        for (const char* name : {"Label1", "Label2", "Label3", "Label4", "Label5", "Text1", "Text2"}) {
            QVERIFY2(aligned(name) & Qt::AlignHCenter, name);
        }
        for (const char* name : {"Label6", "Label7", "Label9", "Label10"}) {
            QVERIFY2(aligned(name) & Qt::AlignRight, name);
        }
        for (const char* name : {"Text3", "Text4"}) {
            QVERIFY2(aligned(name) & Qt::AlignLeft, name);
        }
    }

    void tabOrderAndFocus() {
        // QApplication::focusWidget() is null while no window of the application is active, so the
        // focus checks need the form activated first.
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        // The first box stands at the end again to check that Tab wraps round after the last
        // button.
        const char* order[] = {"Text1", "Text2", "Text3", "Text4", "Command1", "Command2", "Text1"};
        QCOMPARE(QApplication::focusWidget(), Find<QWidget>(order[0]));
        for (std::size_t i = 1; i < std::size(order); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(order[i]));
        }
        for (QWidget* widget : form_->findChildren<QWidget*>()) {
            if (qobject_cast<QLabel*>(widget) || qobject_cast<QGroupBox*>(widget)) {
                QVERIFY2(widget->focusPolicy() == Qt::NoFocus, qPrintable(widget->objectName()));
            }
        }
    }

    // The input boxes carry their caption as accessible name. The result labels carry the value as
    // name and the caption as description, so the name has to change with each calculation.
    void accessibleNamesFollowTheRows() {
        QCOMPARE(Find<QLineEdit>("Text1")->accessibleName(), QStringLiteral("Capital versé"));
        QCOMPARE(Find<QLineEdit>("Text2")->accessibleName(), QStringLiteral("Taux actuel annuel"));
        QCOMPARE(Find<QLineEdit>("Text3")->accessibleName(), QStringLiteral("Versement mensuel"));
        QCOMPARE(Find<QLineEdit>("Text4")->accessibleName(), QStringLiteral("Nombre d'annuité"));
        EnterPlan("100", "0", "10", "1");
        Click("Command1");
        QCOMPARE(Find<QLabel>("Label7")->accessibleName(), QStringLiteral("230"));
        QCOMPARE(Find<QLabel>("Label7")->accessibleDescription(), QStringLiteral("Capital plus intérêts disponibles"));
        QCOMPARE(Find<QLabel>("Label10")->accessibleName(), QStringLiteral("0"));
        QCOMPARE(Find<QLabel>("Label10")->accessibleDescription(), QStringLiteral("Montant des intérêts"));
    }

    void overflowShowsAMessage() {
        // 1e400 is beyond the range of a double, whose largest value is about 1.8e308.
        EnterPlan("1e400", "0", "0", "1");
        Click("Command1");
        QCOMPARE(Shown("Label7"), QStringLiteral("Dépassement"));
        QCOMPARE(Shown("Label10"), QString());
        QVERIFY(!Find<QLabel>("Label7")->toolTip().isEmpty());
        // The figures stay as typed and a corrected one calculates again.
        QCOMPARE(Find<QLineEdit>("Text1")->text(), QStringLiteral("1e400"));
        // Two Backspaces turn "1e400" into "1e4"; with no rate and no payment the result is that
        // capital, 10000.
        QTest::keyClick(Find<QLineEdit>("Text1"), Qt::Key_Backspace);
        QTest::keyClick(Find<QLineEdit>("Text1"), Qt::Key_Backspace);
        Click("Command1");
        QCOMPARE(Shown("Label7"), QStringLiteral("10000"));
    }

    void shortPlanShowsNoProgress() {
        ProgressWatch watch;
        // The rate matters here: at 5 percent the balance passes the range of a double after
        // roughly 170,000 months, a tiny part of the twelve billion asked for. At rate 0 the same
        // years would run long enough to bring up the progress window.
        EnterPlan("100", "5", "10", "1e9");  // a billion years that end as an overflow at once
        Click("Command1");
        QCOMPARE(Shown("Label7"), QStringLiteral("Dépassement"));
        // Twelve thousand months at 1 percent each stay within range, so this run goes to its end
        // and is still too short for a progress window.
        EnterPlan("100", "12", "10", "1000");
        Click("Command1");
        QCOMPARE(watch.shown, 0);
    }

    void longRunShowsProgressAndCancels() {
        ProgressWatch watch;
        // Twelve billion months, the balance growing by one each: seconds of work.
        EnterPlan("100", "0", "1", "1e9");
        QString label;
        QString button;
        bool windowModal = false;
        // The captured locals are filled while Click() below is still running, and are compared
        // only after it returns. Clicking the dialog's one button cancels the run, which is what
        // lets Click() come back early.
        WhenProgressShows([&](QProgressDialog& progress) {
            label = progress.labelText();
            button = progress.findChild<QPushButton*>()->text();
            windowModal = progress.windowModality() == Qt::WindowModal;
            QTest::mouseClick(progress.findChild<QPushButton*>(), Qt::LeftButton);
        });
        Click("Command1");
        QCOMPARE(watch.shown, 1);
        QCOMPARE(label, QStringLiteral("Calcul en cours…"));
        QCOMPARE(button, QStringLiteral("Annuler"));
        QVERIFY(windowModal);
        // A cancelled run leaves no partial figure behind, while the typed input stays.
        QCOMPARE(Shown("Label7"), QString());
        QCOMPARE(Shown("Label10"), QString());
        QCOMPARE(Find<QLineEdit>("Text4")->text(), QStringLiteral("1e9"));
        // The window is usable again and the next calculation is right.
        Find<QLineEdit>("Text4")->setText(QStringLiteral("1"));
        // Only the years were changed, so this is 100 + 1 + 12 × 1 = 113.
        Click("Command1");
        QCOMPARE(Shown("Label7"), QStringLiteral("113"));
    }

    void aboutStaysUsableAndClosingEndsTheRun() {
        Click("Command2");
        // A QPointer turns null by itself when the window is destroyed, which the end of this test
        // relies on.
        QPointer<AboutWindow> about = form_->About();
        QVERIFY(about);
        QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
        // Typing the plan with the About window open also shows that this window does not block
        // the form.
        EnterPlan("100", "0", "1", "1e9");
        bool aboutClosed = false;
        WhenProgressShows([&](QProgressDialog&) {
            // The About window answers during the run; then the main window is closed.
            QTest::mouseClick(about->findChild<QPushButton*>(QStringLiteral("CommandOK")), Qt::LeftButton);
            aboutClosed = !about->isVisible();
            // Closing the main window has to end the calculation as well; otherwise Click() would
            // hold the test for the full twelve billion months.
            form_->close();
        });
        Click("Command1");
        QVERIFY(aboutClosed);
        QVERIFY(!form_->isVisible());
        QCOMPARE(Shown("Label7"), QString());
        // Closing hides the About window at once, but its destruction may need another turn of the
        // event loop, so the check is retried.
        QTRY_VERIFY(about.isNull());
    }
};

// The test class is declared in a source file, so its generated moc code has to be included here
// for Q_OBJECT to link.
ORVELIN_UI_TEST_MAIN(Form1Test)
#include "form1_test.moc"
