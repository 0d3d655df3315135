#include "program_texts.h"
#include "window_fixture.h"

#include <QClipboard>
#include <QPointer>
#include <QProgressDialog>
#include <QSignalSpy>
#include <QTimer>

#include <functional>

namespace {

// The separator a person of this run's regional setting expects, told by the setting's name alone.
QString ExpectedSeparator() {
    const QByteArray region = qgetenv("LC_ALL");
    return region.startsWith("fr") ? QStringLiteral(",") : QStringLiteral(".");
}

// Counts the progress windows shown while it lives.
class ProgressWatch : public QObject {
public:
    ProgressWatch() { qApp->installEventFilter(this); }
    ~ProgressWatch() override { qApp->removeEventFilter(this); }
    int shown = 0;

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Show && qobject_cast<QProgressDialog*>(object)) {
            ++shown;
        }
        return false;
    }
};

// Runs `action` once a progress window is up, from inside the running calculation's event loop.
void WhenProgressShows(std::function<void(QProgressDialog&)> action) {
    auto* timer = new QTimer(qApp);
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, action] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* progress = qobject_cast<QProgressDialog*>(widget);
            if (progress && progress->isVisible()) {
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
        QCOMPARE(Find<QLabel>("Label7")->accessibleName(), finalAmount);
    }

    void everyEditEmptiesBothResults_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("edit");
        auto row = [](const char* name, QString box, QString edit) { QTest::newRow(name) << box << edit; };
        row("typed letter after a number", "Text1", "x");
        row("rate digit", "Text2", "5");
        row("payment", "Text3", "1");
        row("years backspace", "Text4", "\b");
    }

    void everyEditEmptiesBothResults() {
        QFETCH(QString, box);
        QFETCH(QString, edit);
        EnterPlan("100", "12", "10", "1");
        Click("Command1");
        QVERIFY(!Shown("Label7").isEmpty());
        auto* target = Find<QLineEdit>(box);
        if (edit == QLatin1String("\b")) {
            QTest::keyClick(target, Qt::Key_Backspace);
        } else {
            QTest::keyClicks(target, edit);
        }
        QCOMPARE(Shown("Label7"), QString());
        QCOMPARE(Shown("Label10"), QString());
    }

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

    void resultsSpeakTheirFigures() {
        EnterPlan("100", "0", "10", "1");
        Click("Command1");
        QCOMPARE(Find<QLabel>("Label7")->accessibleName(), QStringLiteral("230"));
        QCOMPARE(Find<QLabel>("Label10")->accessibleName(), QStringLiteral("0"));
        Type(QStringLiteral("Text1"), QStringLiteral("0"));
        QCOMPARE(Find<QLabel>("Label7")->accessibleName(), QString());
    }

    void overflowShowsAMessage() {
        EnterPlan("1e400", "0", "0", "1");
        Click("Command1");
        QCOMPARE(Shown("Label7"), QStringLiteral("Dépassement"));
        QCOMPARE(Shown("Label10"), QString());
        QCOMPARE(Shown("Label7"), QString::fromUtf8(kOverflowText.data(), kOverflowText.size()));
        QCOMPARE(Find<QLabel>("Label7")->toolTip(), QString::fromUtf8(kOverflowTip.data(), kOverflowTip.size()));
        // The figures stay as typed and a corrected one calculates again.
        QCOMPARE(Find<QLineEdit>("Text1")->text(), QStringLiteral("1e400"));
        QTest::keyClick(Find<QLineEdit>("Text1"), Qt::Key_Backspace);
        QTest::keyClick(Find<QLineEdit>("Text1"), Qt::Key_Backspace);
        Click("Command1");
        QCOMPARE(Shown("Label7"), QStringLiteral("10000"));
    }

    void shortPlanShowsNoProgress() {
        ProgressWatch watch;
        EnterPlan("100", "5", "10", "1e9");  // a billion years that end as an overflow at once
        Click("Command1");
        QCOMPARE(Shown("Label7"), QStringLiteral("Dépassement"));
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
        QCOMPARE(Shown("Label7"), QString());
        QCOMPARE(Shown("Label10"), QString());
        QCOMPARE(Find<QLineEdit>("Text4")->text(), QStringLiteral("1e9"));
        // The window is usable again and the next calculation is right.
        Find<QLineEdit>("Text4")->setText(QStringLiteral("1"));
        Click("Command1");
        QCOMPARE(Shown("Label7"), QStringLiteral("113"));
    }

    void aboutStaysUsableAndClosingEndsTheRun() {
        Click("Command2");
        QPointer<AboutWindow> about = form_->About();
        QVERIFY(about);
        QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
        EnterPlan("100", "0", "1", "1e9");
        bool aboutClosed = false;
        WhenProgressShows([&](QProgressDialog&) {
            // The About window answers during the run; then the main window is closed.
            QTest::mouseClick(about->findChild<QPushButton*>(QStringLiteral("CommandOK")), Qt::LeftButton);
            aboutClosed = !about->isVisible();
            form_->close();
        });
        Click("Command1");
        QVERIFY(aboutClosed);
        QVERIFY(!form_->isVisible());
        QCOMPARE(Shown("Label7"), QString());
        QTRY_VERIFY(about.isNull());
    }
};

ORVELIN_WINDOW_TEST_MAIN(Form1Test)
#include "form1_test.moc"
