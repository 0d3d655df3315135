/*
 * Drives a real main window and the About window it opens, through simulated clicks and key
 * presses, and checks how the About window looks, lives and dies. Each test starts from a newly
 * shown main window and reaches the About window by clicking the main window's button, so the path
 * a user takes is tested too. The About window has no parent, so the main window's destruction
 * does not take it along by Qt ownership, and the teardown deletes it explicitly. Tests that may
 * outlive the window hold it in a QPointer, which turns null when the window is destroyed.
 */
#include "about_window.h"
#include "form1.h"
#include "offscreen_test_main.h"
#include "window_watch.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

class AboutWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<Form1> form_;

    AboutWindow* OpenAbout() {
        QTest::mouseClick(form_->findChild<QPushButton*>(QStringLiteral("Command2")), Qt::LeftButton);
        return form_->About();
    }
    // Scans every top-level widget, hidden ones included, so a window that was merely hidden
    // instead of destroyed still counts.
    static QList<AboutWindow*> AboutWindows() {
        QList<AboutWindow*> windows;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* about = qobject_cast<AboutWindow*>(widget)) {
                windows << about;
            }
        }
        return windows;
    }

private slots:
    // Qt Test runs this before each test function and before each row of a data-driven one, so the
    // layout rows share no window.
    void init() {
        form_ = std::make_unique<Form1>(QStringLiteral(","));
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    }

    // The About window goes first, while the main window can still be asked for it. The final
    // comparison stops a window left visible by one test from reaching the next.
    void cleanup() {
        if (form_->About()) {
            delete form_->About();
        }
        form_.reset();
        QCOMPARE(VisibleWindows(), QStringList());
    }

    void opensOnceAndOkDestroysIt() {
        QPointer<AboutWindow> first = OpenAbout();
        QVERIFY(first);
        QVERIFY(QTest::qWaitForWindowExposed(first));
        QCOMPARE(OpenAbout(), first.data());
        QCOMPARE(AboutWindows().size(), 1);
        QVERIFY(!first->parent());  // a window of its own, not owned by the main window

        QTest::mouseClick(first->findChild<QPushButton*>(QStringLiteral("CommandOK")), Qt::LeftButton);
        // Polls with the event loop running, since the destruction need not happen within the
        // click itself.
        QTRY_VERIFY(first.isNull());
        QCOMPARE(AboutWindows().size(), 0);
        QVERIFY(form_->isVisible());

        AboutWindow* second = OpenAbout();
        QVERIFY(second);
        QCOMPARE(second->findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("Orvelin"));
    }

    void escapeAndEnterLeaveItOpen() {
        QPointer<AboutWindow> about = OpenAbout();
        about->activateWindow();
        // Keys go to the focus widget, and there is one only once a window of the application is
        // active.
        QVERIFY(QTest::qWaitForWindowActive(about));
        auto* ok = about->findChild<QPushButton*>(QStringLiteral("CommandOK"));
        QVERIFY(!ok->isDefault());
        QVERIFY(!ok->autoDefault());
        // Neither Escape nor either Enter key may close the window or press OK; the button checks
        // above rule out a default button reacting to Enter.
        for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
            QTest::keyClick(QApplication::focusWidget(), key);
            QCoreApplication::processEvents();
            QVERIFY(about);
            QVERIFY(about->isVisible());
        }
    }

    // One row per control. Positions and sizes are in twips, 15 to a pixel: Label1 at 4560, 240
    // sized 3135 by 495 must sit at 304, 16 and measure 209 by 33 pixels.
    void layout_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("twips");
        QTest::addColumn<double>("points");  // 0: no font of its own
        QTest::addColumn<QColor>("text");    // invalid: the system's
        QTest::addColumn<QString>("content");
        auto row = [](const char* name, QRect twips, double points, QColor text, QString content) {
            QTest::newRow(name) << QString::fromLatin1(name) << twips << points << text << content;
        };
        row("Picture1", {240, 240, 3375, 3375}, 0, QColor(), QString());
        row("Label1", {4560, 240, 3135, 495}, 18, QColor(255, 0, 0), QStringLiteral("Orvelin"));
        row("Label2", {4560, 1080, 3135, 495}, 12, QColor(), QStringLiteral("version 1"));
        row("Label3", {4560, 1920, 3255, 375}, 12, QColor(0, 0, 255), QStringLiteral("Auteur : L'équipe Orvelin"));
        row("Label4", {360, 3840, 7455, 615}, 12, QColor(),
            QStringLiteral("Si ce logiciel vous a plus, ou si vous souhaitez le voir évoluer, n'hésitez pas à m'écrire"));
        row("Label5", {1680, 4560, 4215, 495}, 18, QColor(255, 0, 0), QStringLiteral("contact@orvelin.example"));
        row("CommandOK", {5400, 5400, 2295, 495}, 18, QColor(), QStringLiteral("OK"));
    }

    void layout() {
        QFETCH(QString, name);
        QFETCH(QRect, twips);
        QFETCH(double, points);
        QFETCH(QColor, text);
        QFETCH(QString, content);
        AboutWindow* about = OpenAbout();
        QCOMPARE(about->windowTitle(), QStringLiteral("Form2"));
        QCOMPARE(about->size(), QSize(534, 438));
        auto* widget = about->findChild<QWidget*>(name);
        QVERIFY(widget);
        QCOMPARE(widget->geometry(), QRect(twips.x() / 15, twips.y() / 15, twips.width() / 15, twips.height() / 15));
        if (points > 0) {
            QCOMPARE(widget->font().family(), QStringLiteral("MS Sans Serif"));
            // Points become pixels at 96 per inch: 18 points give 24 pixels and 12 give 16. This
            // is an upper bound, so a smaller font passes.
            QVERIFY(widget->font().pixelSize() <= qRound(points * 96 / 72));
            // The widget's font keeps the family that was requested; QFontInfo tells which one was
            // really matched.
            QCOMPARE(QFontInfo(widget->font()).family(), QStringLiteral("Liberation Sans"));
        }
        if (text.isValid()) {
            QCOMPARE(widget->palette().color(QPalette::WindowText), text);
        }
        if (!content.isEmpty()) {
            // Read as a Qt property, so the same line serves the labels and the push button.
            QCOMPARE(widget->property("text").toString(), content);
        }
    }

    void pictureIsTheBanknoteAtItsOwnSize() {
        auto* picture = OpenAbout()->findChild<QLabel*>(QStringLiteral("Picture1"));
        QCOMPARE(picture->pixmap().size(), QSize(220, 224));
        QVERIFY(!picture->hasScaledContents());
        QVERIFY(picture->alignment() & Qt::AlignLeft);
        QVERIFY(picture->alignment() & Qt::AlignTop);
        QVERIFY(!picture->accessibleName().isEmpty());
    }

    void pointerOverTheAddressIsTheIcon() {
        auto* address = OpenAbout()->findChild<QLabel*>(QStringLiteral("Label5"));
        const QCursor cursor = address->cursor();
        QCOMPARE(cursor.shape(), Qt::BitmapCursor);
        QCOMPARE(cursor.pixmap().size(), QSize(32, 32));
        QCOMPARE(cursor.hotSpot(), QPoint(15, 0));
        QVERIFY(!address->accessibleName().isEmpty());
    }

    void clickingTheAddressAsksTheSystem() {
        // A stand-in xdg-open first on PATH records its arguments and working folder.
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString record = folder.filePath(QStringLiteral("record"));
        QFile script(folder.filePath(QStringLiteral("xdg-open")));
        QVERIFY(script.open(QIODevice::WriteOnly));
        // Writes the argument count, each argument and the working folder to a temporary name,
        // then renames it, so the record never exists half written while the test polls for it.
        script.write(QStringLiteral("#!/bin/sh\n{ printf '%s\\n' \"$#\" \"$@\"; pwd; } > '%1.tmp' && mv '%1.tmp' '%1'\n")
                         .arg(record)
                         .toUtf8());
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QByteArray path = qgetenv("PATH");
        // Put in front of the old value instead of replacing it, so the script still finds mv.
        qputenv("PATH", QDir::toNativeSeparators(folder.path()).toUtf8() + ':' + path);

        QPointer<AboutWindow> about = OpenAbout();
        QTest::mouseClick(about->findChild<QLabel*>(QStringLiteral("Label5")), Qt::LeftButton);
        qputenv("PATH", path);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(record), 10000);
        QFile recorded(record);
        QVERIFY(recorded.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(recorded.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // Exactly one argument, the mailto URI, and a working folder equal to the program's own,
        // with symbolic links resolved.
        QCOMPARE(lines, QStringList({QStringLiteral("1"), QStringLiteral("mailto:contact@orvelin.example"),
                                     QDir(QCoreApplication::applicationDirPath()).canonicalPath()}));
        QVERIFY(about);
        QVERIFY(about->isVisible());
        QCOMPARE(VisibleWindows(), QStringList({QStringLiteral("About"), QStringLiteral("Form1")}));
    }

    void noMailProgramLeavesTheWindowOpen() {
        const QByteArray path = qgetenv("PATH");
        QTemporaryDir empty;
        // With an empty folder as the whole search path, no program can be found by name.
        qputenv("PATH", empty.path().toUtf8());
        QPointer<AboutWindow> about = OpenAbout();
        QTest::mouseClick(about->findChild<QLabel*>(QStringLiteral("Label5")), Qt::LeftButton);
        qputenv("PATH", path);
        QVERIFY(about);
        QCOMPARE(VisibleWindows(), QStringList({QStringLiteral("About"), QStringLiteral("Form1")}));
    }

    void programRunsUntilBothWindowsClose() {
        // The application's own loop, as the program runs it: it must end only when About closes too.
        QPointer<AboutWindow> about = OpenAbout();
        bool aboutOpenAfterMainClosed = false;
        bool endedByTheLastWindow = true;
        QTimer::singleShot(0, form_.get(), [this] { form_->close(); });
        // Tied to the About window: if that goes early, this never runs and the flag stays false,
        // which fails the test.
        QTimer::singleShot(200, about, [&] {
            aboutOpenAfterMainClosed = about && about->isVisible();
            about->close();
        });
        // Keeps a loop that never ends from hanging the test. Quitting also makes exec return 0,
        // so only the flag tells this ending from the expected one.
        QTimer::singleShot(10000, qApp, [&] {
            endedByTheLastWindow = false;
            QCoreApplication::quit();
        });
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(aboutOpenAfterMainClosed);
        QVERIFY(endedByTheLastWindow);
        QTRY_VERIFY(about.isNull());
    }
};

ORVELIN_UI_TEST_MAIN(AboutWindowTest)
#include "about_window_test.moc"
