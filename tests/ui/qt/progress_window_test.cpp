// A long calculation through the real windows: its progress window comes after the quiet time and not
// long after, its bar advances and shows how far the run has gone, each way of cancelling reaches the
// run and the keys held with a modifier do not, "Annuler" answers Enter and Space, the main window takes
// no input meanwhile yet keeps its looks, the About window stays usable, and closing the main window
// ends the run and then the program; over an owner dragged half off the screen, the progress window is
// moved in. The policy's every row is tested once, with a driven clock, with the behaviour; this holds
// what the Qt windows could get wrong.
#include "window_fixture.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QProgressBar>
#include <QScreen>
#include <QShortcut>

#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

namespace {

// How much of the bar is drawn done, in pixels along its middle: that part in Fusion's blue highlight,
// darkened to stand out of the track, the rest grey.
int DoneWidth(ProgressWindow& progress) {
    auto* bar = progress.findChild<QProgressBar*>(QStringLiteral("ProgressBar1"));
    const QImage picture = progress.grab().toImage();
    const QPoint origin = bar->mapTo(&progress, QPoint(0, 0));
    int done = 0;
    for (int x = 0; x < bar->width(); ++x) {
        const QColor seen(picture.pixel(origin.x() + x, origin.y() + bar->height() / 2));
        done += seen.blue() > seen.red() + 40 ? 1 : 0;
    }
    return done;
}

// Ends a run that nothing else ended, so that a test that fails does not wait for twelve billion months.
class Deadline {
public:
    explicit Deadline(Form1Window& form, int milliseconds = 10000) {
        QTimer::singleShot(milliseconds, &form, [&form, this] {
            if (form.Progress()) {
                expired_ = true;
                form.Progress()->windowHandle()->close();
            }
        });
    }
    bool Expired() const { return expired_; }

private:
    bool expired_ = false;
};

}  // namespace

class ProgressWindowTest : public WindowFixture {
    Q_OBJECT

private slots:
    void showsAfterTheQuietTimeAndItsBarAdvances() {
        // The one test on the real clock.
        MakeForm(SteadyClock());
        EnterLongPlan();
        QElapsedTimer clock;
        std::optional<qint64> shownAfter;
        QList<int> done;
        int barWidth = 0;
        WhenProgressShows(*form_, [&](ProgressWindow& progress) {
            shownAfter = clock.elapsed();
            barWidth = progress.findChild<QProgressBar*>(QStringLiteral("ProgressBar1"))->width();
            auto* samples = new QTimer(&progress);
            samples->setInterval(400);
            connect(samples, &QTimer::timeout, &progress, [&, samples] {
                done << DoneWidth(progress);
                if (done.size() == 3) {
                    samples->stop();
                    ClickOn(progress.findChild<QPushButton*>(QStringLiteral("Command1")));
                }
            });
            samples->start();
            done << DoneWidth(progress);
        });
        Deadline deadline(*form_);
        clock.start();
        Click("Command1");
        QVERIFY(!deadline.Expired());
        QVERIFY(shownAfter);
        // Shown once the quiet half second is over, and soon after it: a slice takes milliseconds, and the
        // margin is for a loaded machine or a sanitizer's build.
        QVERIFY2(*shownAfter >= 500 && *shownAfter < 2000, qPrintable(QStringLiteral("after %1 ms").arg(*shownAfter)));
        QCOMPARE(done.size(), 3);
        QStringList widths;
        for (int width : done) {
            widths << QString::number(width);
        }
        QVERIFY2(done.last() > done.first() && done.last() < barWidth,
                 qPrintable(QStringLiteral("%1 px of %2 done").arg(widths.join(QStringLiteral(", "))).arg(barWidth)));
        QCOMPARE(form_->Progress(), nullptr);
        // Gone, not only out of sight: a progress window left for each run would pile up.
        QTRY_VERIFY(form_->findChildren<ProgressWindow*>().isEmpty());
        QCOMPARE(Shown("Label7"), QString());
        // The activation and the focus come back to "Calculer", which the click gave it.
        QTRY_VERIFY(form_->isActiveWindow());
        QCOMPARE(QApplication::focusWidget(), Find<QPushButton>("Command1"));
    }

    void eachWayOfCancellingStopsTheRun_data() {
        QTest::addColumn<QString>("way");
        QTest::newRow("Annuler clicked") << "Annuler";
        QTest::newRow("Escape") << "Escape";
        QTest::newRow("close box") << "close box";
    }

    void eachWayOfCancellingStopsTheRun() {
        QFETCH(QString, way);
        EnterLongPlan();
        bool overTheMainWindow = false;
        QString title;
        WhenProgressShows(*form_, [&](ProgressWindow& progress) {
            // Transient for the main window, which a window manager keeps it above.
            overTheMainWindow = progress.windowHandle()->transientParent() == form_->windowHandle();
            title = progress.windowTitle();
            if (way == QLatin1String("Annuler")) {
                ClickOn(progress.findChild<QPushButton*>(QStringLiteral("Command1")));
            } else if (way == QLatin1String("Escape")) {
                PressKey(&progress, Qt::Key_Escape);
            } else {
                // What the window system does with the close box.
                progress.windowHandle()->close();
            }
        });
        Deadline deadline(*form_);
        Click("Command1");
        QVERIFY(!deadline.Expired());
        QVERIFY(overTheMainWindow);
        QCOMPARE(title, QStringLiteral("Orvelin"));
        QCOMPARE(VisibleWindows(), QStringList(QStringLiteral("Form1")));
        QCOMPARE(Shown("Label7"), QString());
        QCOMPARE(Find<QLineEdit>("Text4")->text(), QStringLiteral("1e9"));
        // The window is usable again and the next calculation is right.
        Find<QLineEdit>("Text4")->setText(QStringLiteral("1"));
        Click("Command1");
        QCOMPARE(Shown("Label7"), QStringLiteral("113"));
    }

    // Held with Shift, Ctrl or Alt, Escape leaves the run going, as do Enter and Space on "Annuler"; Escape
    // alone, after them, cancels it. One key at each tick of a timer, which ticks only between the run's
    // slices, each of which ends a cancelled run.
    void aKeyWithAModifierCancelsNothing() {
        EnterLongPlan();
        const std::vector<std::pair<Qt::Key, Qt::KeyboardModifier>> keys = {
            {Qt::Key_Escape, Qt::ShiftModifier}, {Qt::Key_Escape, Qt::ControlModifier},
            {Qt::Key_Escape, Qt::AltModifier},   {Qt::Key_Return, Qt::ControlModifier},
            {Qt::Key_Enter, Qt::ShiftModifier},  {Qt::Key_Space, Qt::ShiftModifier}};
        std::size_t pressed = 0;
        auto* timer = new QTimer(form_.get());
        timer->setInterval(10);
        connect(timer, &QTimer::timeout, timer, [&] {
            ProgressWindow* progress = form_->Progress();
            if (!progress || !progress->isVisible() || pressed > keys.size()) {
                timer->stop();
                return;
            }
            if (pressed < keys.size()) {
                PressKey(progress, keys[pressed].first, keys[pressed].second);
            } else {
                PressKey(progress, Qt::Key_Escape);
            }
            ++pressed;
        });
        timer->start();
        Deadline deadline(*form_);
        Click("Command1");
        QVERIFY(!deadline.Expired());
        // Ended by the last key, Escape alone, and by none before it.
        const QString endedBy =
            pressed == 0 ? QStringLiteral("nothing")
            : pressed > keys.size()
                ? QStringLiteral("Esc")
                : QKeySequence(static_cast<int>(keys[pressed - 1].second) | keys[pressed - 1].first).toString();
        QCOMPARE(endedBy, QStringLiteral("Esc"));
        QCOMPARE(form_->Progress(), nullptr);
        QCOMPARE(Shown("Label7"), QString());
    }

    void annulerAnswersEnterAndSpace_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("afterTab");
        for (const auto& [key, keyName] : {std::pair{Qt::Key_Return, "Return"}, std::pair{Qt::Key_Enter, "Enter"},
                                           std::pair{Qt::Key_Space, "Space"}}) {
            QTest::addRow("%s as it opens", keyName) << static_cast<int>(key) << false;
            QTest::addRow("%s after Tab", keyName) << static_cast<int>(key) << true;
        }
    }

    void annulerAnswersEnterAndSpace() {
        QFETCH(int, key);
        QFETCH(bool, afterTab);
        EnterLongPlan();
        QStringList seen;
        WhenProgressShows(*form_, [&](ProgressWindow& progress) {
            // Right as the window opens, or after a Tab, which comes back to it.
            if (afterTab) {
                PressKey(&progress, Qt::Key_Tab);
            }
            seen << QApplication::focusWidget()->objectName();
            PressKey(&progress, static_cast<Qt::Key>(key));
        });
        Deadline deadline(*form_);
        Click("Command1");
        QVERIFY(!deadline.Expired());
        QCOMPARE(seen, QStringList({"Command1"}));
        QCOMPARE(form_->Progress(), nullptr);
    }

    void mainWindowTakesNoInputMeanwhileButKeepsItsLooks() {
        // The picture before the run: the focus and the pointer on "Calculer", where a click puts them,
        // and the window inactive, as it is behind the progress window.
        QPointer<AboutWindow> about = OpenAbout();
        EnterPlan("100", "0", "1", "1");
        Click("Command1");
        Find<QLineEdit>("Text4")->setText(QStringLiteral("1e9"));
        about->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(about));
        const QImage before = form_->grab().toImage();
        QImage during;
        QImage afterInput;
        QStringList focus;
        bool aboutClosedByOk = false;
        QStringList windowsAfterAPropos;
        QString capitalAfterInput;
        // A shortcut of the main window, as a mnemonic would be, pressed during the run and after it.
        int shortcutsTaken = 0;
        auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_K), form_.get());
        shortcut->setContext(Qt::ApplicationShortcut);
        connect(shortcut, &QShortcut::activated, shortcut, [&] { ++shortcutsTaken; });
        const auto pressShortcut = [this] { QTest::keyClick(form_->windowHandle(), Qt::Key_K, Qt::ControlModifier); };
        int shortcutsDuringTheRun = -1;
        WhenProgressShows(*form_, [&](ProgressWindow& progress) {
            during = form_->grab().toImage();
            // The About window, which the main window does not own, answers.
            ClickOn(about->findChild<QPushButton*>(QStringLiteral("CommandOK")));
            aboutClosedByOk = !about || !about->isVisible();
            // A person's click on "A Propos", a Tab, a click in the first box and a figure typed there go
            // nowhere.
            ClickOn(Find<QPushButton>("Command2"));
            windowsAfterAPropos = VisibleWindows();
            focus << form_->focusWidget()->objectName();
            PressKey(form_.get(), Qt::Key_Tab);
            focus << form_->focusWidget()->objectName();
            ClickOn(Find<QLineEdit>("Text1"));
            PressKey(form_.get(), Qt::Key_5);
            focus << form_->focusWidget()->objectName();
            capitalAfterInput = Find<QLineEdit>("Text1")->text();
            pressShortcut();
            shortcutsDuringTheRun = shortcutsTaken;
            afterInput = form_->grab().toImage();
            PressKey(&progress, Qt::Key_Escape);
        });
        Deadline deadline(*form_);
        Click("Command1");
        QVERIFY(!deadline.Expired());
        QVERIFY(aboutClosedByOk);
        QCOMPARE(windowsAfterAPropos, QStringList({QStringLiteral("Form1"), QStringLiteral("Progress")}));
        QCOMPARE(focus,
                 QStringList({QStringLiteral("Command1"), QStringLiteral("Command1"), QStringLiteral("Command1")}));
        QCOMPARE(capitalAfterInput, QStringLiteral("100"));
        // Not greyed, and untouched by the input: the same picture as before the run, to the pixel.
        QVERIFY(!during.isNull());
        QVERIFY(during == before);
        QVERIFY(afterInput == before);
        QCOMPARE(shortcutsDuringTheRun, 0);
        pressShortcut();
        QCOMPARE(shortcutsTaken, 1);
    }

    void closingTheMainWindowEndsTheRunThenTheProgram() {
        // The application's own loop, as the program runs it: the close box during the run hides the
        // window at once, the run stops, and the program ends with its last window.
        EnterLongPlan();
        bool hiddenAtOnce = false;
        bool endedByTheLastWindow = true;
        WhenProgressShows(*form_, [&](ProgressWindow&) {
            // The nearest the offscreen platform comes to the close a window manager sends for the close
            // box; long_run_test.sh sends the real one.
            form_->windowHandle()->close();
            hiddenAtOnce = !form_->isVisible();
        });
        QTimer::singleShot(0, form_.get(), [this] { Click("Command1"); });
        QTimer::singleShot(10000, qApp, [&] {
            endedByTheLastWindow = false;
            // Not quit(), which asks each window to close and is refused by one that ignores its close:
            // the run is stopped and the loop left.
            if (form_->Progress()) {
                form_->Progress()->windowHandle()->close();
            }
            QCoreApplication::exit(1);
        });
        const int status = QApplication::exec();
        QVERIFY(endedByTheLastWindow);
        QCOMPARE(status, 0);
        QVERIFY(hiddenAtOnce);
        QCOMPARE(form_->Progress(), nullptr);
        QCOMPARE(VisibleWindows(), QStringList());
    }

    void barFilledInProportionToTheRunDone() {
        // A tenth of the run shows a tenth of the bar done, half of it half, the whole of it all, in the
        // bar's 1000 steps: a bar whose range is too short would be full long before the end.
        auto* progress = new ProgressWindow(*form_, [] {});
        progress->show();
        QVERIFY(QTest::qWaitForWindowExposed(progress));
        const int width = progress->findChild<QProgressBar*>(QStringLiteral("ProgressBar1"))->width();
        for (const auto& [done, part] : {std::pair{100, 0.1}, std::pair{500, 0.5}, std::pair{1000, 1.0}}) {
            progress->SetProgress(done);
            const int seen = DoneWidth(*progress);
            QVERIFY2(std::abs(seen - part * width) <= width / 20.0,
                     qPrintable(QStringLiteral("%1 px of %2 done at %3").arg(seen).arg(width).arg(part)));
        }
    }

    void barFilledAsFarAsTheRunHasGone() {
        // Half way through its months, half of the bar filled. A plan of 174 763 years, 2 097 156 months,
        // with its first pause after a slice of 2^20 = 1 048 576 of them, 0.49999905 of the run, where the
        // watch's timer comes.
        EnterPlan(QStringLiteral("100"), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("174763"));
        std::optional<int> seen;
        int width = 0;
        WhenProgressShows(*form_, [&](ProgressWindow& progress) {
            width = progress.findChild<QProgressBar*>(QStringLiteral("ProgressBar1"))->width();
            seen = DoneWidth(progress);
            ClickOn(progress.findChild<QPushButton*>(QStringLiteral("Command1")));
        });
        // The timer is due before the run starts, so that the first pause lets it through.
        QTest::qSleep(50);
        Deadline deadline(*form_);
        Click("Command1");
        QVERIFY(!deadline.Expired());
        QVERIFY(seen);
        QVERIFY2(std::abs(*seen - width / 2.0) <= width / 20.0,
                 qPrintable(QStringLiteral("%1 px of %2 done").arg(*seen).arg(width)));
    }

    void overItsOwnerAndInsideTheScreen() {
        // The main window dragged down until three quarters of it lie under the screen's bottom edge: the
        // middle of it, where the progress window goes, is off the screen.
        const QRect area = form_->screen()->availableGeometry();
        const int draggedTop = area.y() + area.height() - form_->frameGeometry().height() / 4;
        form_->move(form_->frameGeometry().x(), draggedTop);
        QCoreApplication::processEvents();
        QCOMPARE(form_->frameGeometry().y(), draggedTop);  // where the user put it: not moved back
        EnterLongPlan();
        QRect shown;
        WhenProgressShows(*form_, [&](ProgressWindow& progress) {
            shown = progress.frameGeometry();
            ClickOn(progress.findChild<QPushButton*>(QStringLiteral("Command1")));
        });
        Deadline deadline(*form_);
        Click("Command1");
        QVERIFY(!deadline.Expired());
        QVERIFY(!shown.isEmpty());
        QVERIFY2(area.contains(shown), qPrintable(QStringLiteral("shown at %1, %2, %3 x %4")
                                                      .arg(shown.x())
                                                      .arg(shown.y())
                                                      .arg(shown.width())
                                                      .arg(shown.height())));
        // Over the middle of its owner across, and up from it only as far as the screen's edge.
        const QRect owner = form_->frameGeometry();
        QVERIFY(std::abs(2 * shown.x() + shown.width() - 2 * owner.x() - owner.width()) <= 1);
        QCOMPARE(shown.y() + shown.height(), area.y() + area.height());
    }
};

ORVELIN_WINDOW_TEST_MAIN(ProgressWindowTest)
#include "progress_window_test.moc"
