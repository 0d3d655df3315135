// The About window through the real windows: "A Propos" opens one and brings it forward, "OK" and the
// close box destroy it, it is modeless and unowned, the program lives until it closes too, and a click
// on the address (a press and a release on it) asks the system for a message to the configured author,
// from the program's folder, and the address shows the focus when Tab brings it there.
#include "forms/about_description.h"
#include "forms/program_identity.h"
#include "qt/address_opener.h"
#include "window_fixture.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QUrl>

#include <algorithm>
#include <filesystem>
#include <map>
#include <tuple>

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

// "mailto:" and the configured address, every byte outside what RFC 6068 lets an address carry as it is
// (the unreserved characters and "!$'()*+;:@") percent-encoded.
QString ExpectedRequest() {
    const QByteArray address(kAuthorEmail.data(), static_cast<qsizetype>(kAuthorEmail.size()));
    return QStringLiteral("mailto:") + QString::fromLatin1(QUrl::toPercentEncoding(address, "!$'()*+;:@"));
}

// The folder of the running executable, as the kernel tells it.
QString ExecutableFolder() {
    return QString::fromStdString(std::filesystem::read_symlink("/proc/self/exe").parent_path().string());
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

    // A press of the left button at one control's centre and its release at another's, through the window.
    static void PressAndRelease(QWidget* pressed, QWidget* released) {
        QWindow* window = pressed->window()->windowHandle();
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier,
                          pressed->mapTo(pressed->window(), pressed->rect().center()));
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier,
                            released->mapTo(released->window(), released->rect().center()));
    }

private slots:
    void opensOnceBroughtForwardAndOkDestroysIt() {
        QPointer<AboutWindow> first = OpenAbout();
        QVERIFY(QTest::qWaitForWindowActive(first));
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        // A second "A Propos" brings the same window forward.
        QCOMPARE(OpenAbout(), first.data());
        QVERIFY(QTest::qWaitForWindowActive(first));
        QCOMPARE(AboutWindows().size(), 1);

        ClickOn(first->findChild<QPushButton*>(QStringLiteral("CommandOK")));
        QTRY_VERIFY(first.isNull());
        QCOMPARE(AboutWindows().size(), 0);
        QVERIFY(form_->isVisible());

        AboutWindow* second = OpenAbout();
        QCOMPARE(second->findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("Orvelin"));
        QCOMPARE(AboutWindows().size(), 1);
    }

    void closeBoxDestroysItAndAProposMakesAFreshOne() {
        QPointer<AboutWindow> first = OpenAbout();
        // What the window system does with the close box; "A Propos" at once, before the deletion.
        first->windowHandle()->close();
        QVERIFY(!first || !first->isVisible());
        QPointer<AboutWindow> second = OpenAbout();
        QVERIFY(second != first);
        QTRY_VERIFY(first.isNull());
        QVERIFY(second);
        QCOMPARE(VisibleWindows(), QStringList({QStringLiteral("About"), QStringLiteral("Form1")}));
    }

    void modelessAndUnowned() {
        AboutWindow* about = OpenAbout();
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

    void aClickOnTheAddressAsksForAMessage() {
        QPointer<AboutWindow> about = OpenAbout();
        auto* address = about->findChild<QLabel*>(QStringLiteral("Label5"));
        auto* elsewhere = about->findChild<QLabel*>(QStringLiteral("Label4"));
        // Pressed on the address and released off it, or the other way round: no click.
        PressAndRelease(address, elsewhere);
        PressAndRelease(elsewhere, address);
        QCOMPARE(requests_.size(), 0);

        // From a current folder of its own, which the request must not carry.
        QTemporaryDir otherFolder;
        const QString current = QDir::currentPath();
        QVERIFY(QDir::setCurrent(otherFolder.path()));
        PressAndRelease(address, address);
        QDir::setCurrent(current);
        QCOMPARE(requests_.size(), 1);
        QCOMPARE(requests_[0].uri, ExpectedRequest());
        // Read as the opener would read it, from the folder that was current: an empty or relative one is not it.
        const QString folder = QDir(otherFolder.path()).filePath(requests_[0].workingFolder);
        QCOMPARE(QDir(folder).canonicalPath(), QDir(ExecutableFolder()).canonicalPath());
        // The window stays, and nothing else shows.
        QVERIFY(about);
        QCOMPARE(VisibleWindows(), QStringList({QStringLiteral("About"), QStringLiteral("Form1")}));
    }

    // The address as Tab from "OK" reaches it: a dotted rectangle around its text, in the text's colour,
    // the text itself untouched; gone again when Tab takes the focus back to "OK".
    void theAddressShowsTheFocus() {
        AboutWindow* about = OpenAbout();
        QVERIFY(QTest::qWaitForWindowActive(about));
        auto* address = about->findChild<QLabel*>(QStringLiteral("Label5"));
        const QImage before = address->grab().toImage();
        PressKey(about, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), address);
        const QImage focused = address->grab().toImage();
        PressKey(about, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("CommandOK"));
        QCOMPARE(address->grab().toImage(), before);

        // The ink: what differs from the label's background (its most frequent colour).
        std::map<QRgb, int> frequency;
        for (int y = 0; y < before.height(); ++y) {
            for (int x = 0; x < before.width(); ++x) {
                ++frequency[before.pixel(x, y)];
            }
        }
        const QRgb background = std::max_element(frequency.begin(), frequency.end(), [](auto a, auto b) {
                                    return a.second < b.second;
                                })->first;
        QRect ink;
        QRect changed;
        for (int y = 0; y < before.height(); ++y) {
            for (int x = 0; x < before.width(); ++x) {
                if (before.pixel(x, y) != background) {
                    ink |= QRect(x, y, 1, 1);
                }
                if (focused.pixel(x, y) != before.pixel(x, y)) {
                    changed |= QRect(x, y, 1, 1);
                }
            }
        }
        qInfo() << "label" << before.size() << "ink" << ink << "changed" << changed;
        QVERIFY(!ink.isEmpty());
        QVERIFY2(!changed.isEmpty(), "no sign of the focus");
        // Around the text, on each of its four sides.
        QVERIFY2(changed.contains(ink), qPrintable(QStringLiteral("the focus marks only part of the text")));
        const auto changedAlong = [&](QPoint from, QPoint step, int length) {
            int count = 0;
            for (int i = 0; i < length; ++i) {
                const QPoint at = from + i * step;
                count += focused.pixel(at) != before.pixel(at);
            }
            return count;
        };
        const int width = changed.width();
        const int height = changed.height();
        for (const auto& [side, count, length] :
             {std::tuple{"top", changedAlong(changed.topLeft(), {1, 0}, width), width},
              std::tuple{"bottom", changedAlong(changed.bottomLeft(), {1, 0}, width), width},
              std::tuple{"left", changedAlong(changed.topLeft(), {0, 1}, height), height},
              std::tuple{"right", changedAlong(changed.topRight(), {0, 1}, height), height}}) {
            // Dotted: at least one pixel in four along each side.
            QVERIFY2(count * 4 >= length,
                     qPrintable(QStringLiteral("%1 side: %2 of %3").arg(side).arg(count).arg(length)));
        }
        // Nothing changes within the rectangle: the text reads as before.
        for (int y = changed.top() + 1; y < changed.bottom(); ++y) {
            for (int x = changed.left() + 1; x < changed.right(); ++x) {
                QVERIFY2(focused.pixel(x, y) == before.pixel(x, y),
                         qPrintable(QStringLiteral("changed inside at %1,%2").arg(x).arg(y)));
            }
        }
    }

    void theSystemsOpenerHandsTheRequestToXdgOpen() {
        // A stand-in xdg-open first on PATH records its arguments and working folder; the program's own
        // current folder is elsewhere, and must not be the one the request carries.
        QTemporaryDir bin;
        QTemporaryDir folder;
        QTemporaryDir elsewhere;
        QVERIFY(bin.isValid() && folder.isValid() && elsewhere.isValid());
        const QString record = bin.filePath(QStringLiteral("record"));
        QFile script(bin.filePath(QStringLiteral("xdg-open")));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write(
            QStringLiteral("#!/bin/sh\n{ printf '%s\\n' \"$#\" \"$@\"; pwd; } > '%1.tmp' && mv '%1.tmp' '%1'\n")
                .arg(record)
                .toUtf8());
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QString current = QDir::currentPath();
        QVERIFY(QDir::setCurrent(elsewhere.path()));
        // Blanks and escapes that a shell would split or expand.
        const QString uri = QStringLiteral("mailto:a%20b%22c%26d@example.org");
        {
            PathPrefix path(bin.path());
            SystemAddressOpener()(uri, folder.path());
        }
        QDir::setCurrent(current);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(record), 10000);
        QFile recorded(record);
        QVERIFY(recorded.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(recorded.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines, QStringList({QStringLiteral("1"), uri, QDir(folder.path()).canonicalPath()}));
    }

    void noMailProgramShowsNothing() {
        const QByteArray path = qgetenv("PATH");
        QTemporaryDir empty;
        qputenv("PATH", empty.path().toUtf8());
        SystemAddressOpener()(ExpectedRequest(), ExecutableFolder());
        qputenv("PATH", path);
        QCoreApplication::processEvents();
        QCOMPARE(VisibleWindows(), QStringList({QStringLiteral("Form1")}));
    }

    void programRunsUntilBothWindowsClose() {
        // The application's own loop, as the program runs it: it must end only when About closes too.
        QPointer<AboutWindow> about = OpenAbout();
        bool aboutOpenAfterMainClosed = false;
        bool endedByTheLastWindow = true;
        QTimer::singleShot(0, form_.get(), [this] { form_->windowHandle()->close(); });
        QTimer::singleShot(200, about, [&] {
            aboutOpenAfterMainClosed = about && about->isVisible();
            about->windowHandle()->close();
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
