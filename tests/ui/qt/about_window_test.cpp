// The About window's rules: one at most, modeless and unowned, destroyed by "OK", left open by Escape
// and Enter, the program kept alive after the main window closes, and the address asking the system.
#include "program_identity.h"
#include "window_fixture.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

namespace {

QList<AboutWindow*> AboutWindows() {
    QList<AboutWindow*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* about = qobject_cast<AboutWindow*>(widget)) {
            windows << about;
        }
    }
    return windows;
}

QString MailTarget() {
    return QStringLiteral("mailto:") +
           QString::fromUtf8(kAuthorEmail.data(), static_cast<qsizetype>(kAuthorEmail.size()));
}

// Puts `folder` first on PATH for as long as it lives.
class PathPrefix {
public:
    explicit PathPrefix(const QString& folder) : saved_(qgetenv("PATH")) {
        qputenv("PATH", QDir::toNativeSeparators(folder).toUtf8() + ':' + saved_);
    }
    ~PathPrefix() { qputenv("PATH", saved_); }

private:
    QByteArray saved_;
};

}  // namespace

class AboutWindowTest : public WindowFixture {
    Q_OBJECT

private slots:
    void opensOnceAndOkDestroysIt() {
        QPointer<AboutWindow> first = OpenAbout();
        QVERIFY(first);
        QVERIFY(QTest::qWaitForWindowExposed(first));
        QCOMPARE(OpenAbout(), first.data());
        QCOMPARE(AboutWindows().size(), 1);

        QTest::mouseClick(first->findChild<QPushButton*>(QStringLiteral("CommandOK")), Qt::LeftButton);
        QTRY_VERIFY(first.isNull());
        QCOMPARE(AboutWindows().size(), 0);
        QVERIFY(form_->isVisible());

        AboutWindow* second = OpenAbout();
        QVERIFY(second);
        QCOMPARE(second->findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("Orvelin"));
    }

    void modelessAndUnowned() {
        AboutWindow* about = OpenAbout();
        QVERIFY(QTest::qWaitForWindowExposed(about));
        QVERIFY(!about->parent());  // a window of its own, not owned by the main window
        QVERIFY(about->isWindow());
        QCOMPARE(about->windowModality(), Qt::NonModal);
        QVERIFY(!QApplication::activeModalWidget());
        // The main window goes on working while About is open.
        EnterPlan(QStringLiteral("100"), QStringLiteral("12"), QStringLiteral("10"), QStringLiteral("1"));
        Click(QStringLiteral("Command1"));
        QVERIFY(!Shown(QStringLiteral("Label7")).isEmpty());
        QVERIFY(about->isVisible());
    }

    void escapeAndEnterLeaveItOpen() {
        QPointer<AboutWindow> about = OpenAbout();
        about->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(about));
        auto* ok = about->findChild<QPushButton*>(QStringLiteral("CommandOK"));
        QVERIFY(!ok->isDefault());
        QVERIFY(!ok->autoDefault());
        for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
            QTest::keyClick(QApplication::focusWidget(), key);
            QCoreApplication::processEvents();
            QVERIFY(about);
            QVERIFY(about->isVisible());
        }
    }

    void pictureIsTheBanknoteAtItsOwnSize() {
        auto* picture = OpenAbout()->findChild<QLabel*>(QStringLiteral("Picture1"));
        QCOMPARE(picture->pixmap().size(), QSize(220, 224));
        QVERIFY(!picture->hasScaledContents());
        QCOMPARE(picture->alignment(), Qt::AlignLeft | Qt::AlignTop);
    }

    void clickingTheAddressAsksTheSystem() {
        // A stand-in xdg-open first on PATH records its arguments and working folder; the program's own
        // current folder is elsewhere, and must not be the one the request carries.
        QTemporaryDir folder;
        QTemporaryDir elsewhere;
        QVERIFY(folder.isValid() && elsewhere.isValid());
        const QString record = folder.filePath(QStringLiteral("record"));
        QFile script(folder.filePath(QStringLiteral("xdg-open")));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write(
            QStringLiteral("#!/bin/sh\n{ printf '%s\\n' \"$#\" \"$@\"; pwd; } > '%1.tmp' && mv '%1.tmp' '%1'\n")
                .arg(record)
                .toUtf8());
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QString current = QDir::currentPath();
        QVERIFY(QDir::setCurrent(elsewhere.path()));

        QPointer<AboutWindow> about = OpenAbout();
        {
            PathPrefix path(folder.path());
            QTest::mouseClick(about->findChild<QLabel*>(QStringLiteral("Label5")), Qt::LeftButton);
        }
        QDir::setCurrent(current);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(record), 10000);
        QFile recorded(record);
        QVERIFY(recorded.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(recorded.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines, QStringList({QStringLiteral("1"), MailTarget(),
                                     QDir(QCoreApplication::applicationDirPath()).canonicalPath()}));
        QVERIFY(about);
        QVERIFY(about->isVisible());
        QCOMPARE(VisibleWindows(), QStringList({QStringLiteral("About"), QStringLiteral("Form1")}));
    }

    void noMailProgramLeavesTheWindowOpen() {
        const QByteArray path = qgetenv("PATH");
        QTemporaryDir empty;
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
        QTimer::singleShot(200, about, [&] {
            aboutOpenAfterMainClosed = about && about->isVisible();
            about->close();
        });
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

ORVELIN_WINDOW_TEST_MAIN(AboutWindowTest)
#include "about_window_test.moc"
