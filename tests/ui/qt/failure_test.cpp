// What the program does when the window system refuses one of its windows, on a window system of the
// tests' own that refuses the windows it is told to (refusing_platform/), as a real one does when out of
// resources. An About or progress window that cannot be made is the main window's to tell, in a message
// box over it that is read here as shown and answered with a key, and the program goes on with the
// figures typed: the next "A Propos" opens the window once it can be made, and a run whose progress window
// is refused stops as "Annuler" stops it. Without its main window there is no program: the real
// executable, run as a process of its own, shows its message, waits for it to be answered and ends with
// status 1; with that box refused as well, it still ends so, saying why on its error output.
#include "forms/program_texts.h"
#include "qt/native_text.h"
#include "window_fixture.h"
#include "worked_plans.h"

#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>

namespace {

// While it lives, the window system refuses the windows of these names (ORVELIN_REFUSED_WINDOWS), and
// what it refuses is counted from its log.
class Refusal {
public:
    explicit Refusal(const QString& names) : previous_(qInstallMessageHandler(&Refusal::Record)) {
        current_ = this;
        qputenv("ORVELIN_REFUSED_WINDOWS", names.toUtf8());
    }
    ~Refusal() {
        qunsetenv("ORVELIN_REFUSED_WINDOWS");
        qInstallMessageHandler(previous_);
        current_ = nullptr;
    }
    Refusal(const Refusal&) = delete;
    Refusal& operator=(const Refusal&) = delete;

    // How many times the window of that name was refused.
    qsizetype Refused(const QString& name) const {
        return refusals_.filter(QRegularExpression(QStringLiteral("^refused %1 ").arg(name))).size();
    }

private:
    static void Record(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (current_ && qstrcmp(context.category, "orvelin.refusing") == 0) {
            current_->refusals_ << message;
        }
        if (current_ && current_->previous_) {
            current_->previous_(type, context, message);
        }
    }

    QtMessageHandler previous_;
    QStringList refusals_;
    static inline Refusal* current_ = nullptr;
};

// A message box as the program showed it.
struct ToldBox {
    QString title;
    QString text;  // as its label shows it
    bool overTheMainWindow = false;
};

// The message boxes shown while it lives, each read once on the screen and answered with Return as a
// person does. One still there after ten seconds is closed, so that a box the key does not close fails
// the test rather than hang it.
class MessageBoxReader {
public:
    explicit MessageBoxReader(const QWidget& mainWindow) : mainWindow_(mainWindow) {
        QObject::connect(&tick_, &QTimer::timeout, &tick_, [this] { Read(); });
        tick_.start(20);
        QObject::connect(&deadline_, &QTimer::timeout, &deadline_, [this] {
            for (QMessageBox* box : Shown()) {
                expired_ = true;
                box->done(0);
            }
        });
        deadline_.setSingleShot(true);
        deadline_.start(10000);
    }

    const QList<ToldBox>& Boxes() const { return boxes_; }
    bool Expired() const { return expired_; }

private:
    static QList<QMessageBox*> Shown() {
        QList<QMessageBox*> boxes;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (box && box->isVisible() && box->windowHandle() && box->windowHandle()->isExposed()) {
                boxes << box;
            }
        }
        return boxes;
    }

    void Read() {
        for (QMessageBox* box : Shown()) {
            if (read_.contains(box)) {
                continue;
            }
            read_ << box;
            const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            boxes_.append({box->windowTitle(), label && label->isVisible() ? label->text() : QString(),
                           box->windowHandle()->transientParent() == mainWindow_.windowHandle()});
            PressKey(box, Qt::Key_Return);
        }
    }

    const QWidget& mainWindow_;
    QTimer tick_;
    QTimer deadline_;
    QList<QPointer<QMessageBox>> read_;
    QList<ToldBox> boxes_;
    bool expired_ = false;
};

// Stops a run that nothing else stopped, with its progress window's "Annuler" clicked from here, since
// that window may have no window on the screen to click: a test that fails does not wait for twelve
// billion months.
class RunDeadline {
public:
    explicit RunDeadline(Form1Window& form) {
        QTimer::singleShot(10000, &form, [&form, this] {
            if (ProgressWindow* progress = form.Progress()) {
                expired_ = true;
                progress->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
            }
        });
    }
    bool Expired() const { return expired_; }

private:
    bool expired_ = false;
};

const WorkedPlan& OneYear() { return kWorkedPlans[0]; }
// A worked figure as the main window writes it, with the separator the fixture gives it.
QString WithComma(const char* figure) { return QString::fromUtf8(figure).replace(QLatin1Char('.'), QLatin1Char(',')); }

// What the refusing window system logged of a process: its lines in its category, without the category.
QStringList PlatformLog(const QByteArray& errorOutput) {
    QStringList lines;
    for (const QString& line : QString::fromUtf8(errorOutput).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("orvelin.refusing: "))) {
            lines << line.mid(18);
        }
    }
    return lines;
}

}  // namespace

class FailureTest : public WindowFixture {
    Q_OBJECT

public:
    FailureTest() : WindowFixture(",") {}

private:
    // The first worked plan typed and calculated.
    void EnterAndCalculate() {
        EnterPlan(QString::fromUtf8(OneYear().capital), QString::fromUtf8(OneYear().rate),
                  QString::fromUtf8(OneYear().payment), QString::fromUtf8(OneYear().years));
        Click(QStringLiteral("Command1"));
        QCOMPARE(Shown(QStringLiteral("Label7")), WithComma(OneYear().finalAmount));
        QCOMPARE(Shown(QStringLiteral("Label10")), WithComma(OneYear().interest));
    }

    // The user was told once, in the program's words, in a box under the program's name over the main
    // window, answered by its key; then the main window alone shows, with the keyboard again.
    void ExpectToldOverTheMainWindow(const MessageBoxReader& reader, std::string_view told) {
        QVERIFY2(!reader.Expired(), "the message box did not close with Return");
        QCOMPARE(reader.Boxes().size(), 1);
        const ToldBox& box = reader.Boxes().front();
        QCOMPARE(box.text, ToQString(told));
        QCOMPARE(box.title, QStringLiteral("Orvelin"));
        QVERIFY(box.overTheMainWindow);
        QCOMPARE(VisibleWindows(), QStringList(QStringLiteral("Form1")));
        QTRY_VERIFY(form_->isActiveWindow());
    }

private slots:
    void initTestCase() {
        QVERIFY2(QGuiApplication::platformName() == QLatin1String("orvelin-refusing"),
                 "to be run on the refusing window system: QT_QPA_PLATFORM=orvelin-refusing, with "
                 "QT_QPA_PLATFORM_PLUGIN_PATH naming the folder of liborvelin_refusing_platform.so");
    }

    void aboutWindowRefusedIsToldAndTheNextAProposOpensIt() {
        EnterAndCalculate();
        if (QTest::currentTestFailed()) {
            return;
        }
        {
            const Refusal refusal(QStringLiteral("AboutWindow"));
            const MessageBoxReader reader(*form_);
            Click(QStringLiteral("Command2"));
            QVERIFY(refusal.Refused(QStringLiteral("AboutWindow")) >= 1);
            ExpectToldOverTheMainWindow(reader, kUnbuiltAboutText);
            if (QTest::currentTestFailed()) {
                return;
            }
        }
        QCOMPARE(form_->About(), nullptr);
        // The figures as typed, the results as calculated.
        QCOMPARE(Find<QLineEdit>(QStringLiteral("Text1"))->text(), QString::fromUtf8(OneYear().capital));
        QCOMPARE(Find<QLineEdit>(QStringLiteral("Text2"))->text(), QString::fromUtf8(OneYear().rate));
        QCOMPARE(Find<QLineEdit>(QStringLiteral("Text3"))->text(), QString::fromUtf8(OneYear().payment));
        QCOMPARE(Find<QLineEdit>(QStringLiteral("Text4"))->text(), QString::fromUtf8(OneYear().years));
        QCOMPARE(Shown(QStringLiteral("Label7")), WithComma(OneYear().finalAmount));
        QCOMPARE(Shown(QStringLiteral("Label10")), WithComma(OneYear().interest));

        // The window system makes windows again: the refused one was not counted as open.
        AboutWindow* about = OpenAbout();
        QVERIFY(QTest::qWaitForWindowActive(about));
        QCOMPARE(VisibleWindows(), QStringList({QStringLiteral("About"), QStringLiteral("Form1")}));
    }

    void progressWindowRefusedStopsTheRunAsAnnulerDoes() {
        EnterLongPlan();
        {
            const Refusal refusal(QStringLiteral("ProgressWindow"));
            const MessageBoxReader reader(*form_);
            const RunDeadline deadline(*form_);
            Click(QStringLiteral("Command1"));
            QVERIFY2(!deadline.Expired(), "the run went on without its progress window");
            QVERIFY(refusal.Refused(QStringLiteral("ProgressWindow")) >= 1);
            ExpectToldOverTheMainWindow(reader, kUnbuiltProgressText);
            if (QTest::currentTestFailed()) {
                return;
            }
        }
        QCOMPARE(form_->Progress(), nullptr);
        QTRY_VERIFY(form_->findChildren<ProgressWindow*>().isEmpty());
        // The refused window takes nothing of the main window with it: its controls stay drawn by it, not
        // turned into windows of their own, which each would need the window system for.
        for (const QWidget* control : form_->findChildren<QWidget*>()) {
            QVERIFY2(!control->testAttribute(Qt::WA_NativeWindow), qPrintable(control->objectName()));
        }
        // Stopped: no results, the figures as typed.
        QCOMPARE(Shown(QStringLiteral("Label7")), QString());
        QCOMPARE(Shown(QStringLiteral("Label10")), QString());
        QCOMPARE(Find<QLineEdit>(QStringLiteral("Text4"))->text(), QStringLiteral("1e9"));
        // The main window takes keys and clicks again, and calculates.
        EnterAndCalculate();
    }

    void mainWindowRefusedEndsTheProgram_data() {
        QTest::addColumn<QString>("refused");
        QTest::addColumn<bool>("boxShown");
        QTest::newRow("main window") << QStringLiteral("Form1Window") << true;
        // Its message box too.
        QTest::newRow("every window") << QStringLiteral("*") << false;
    }

    // The real program, started as a person starts it, on the refusing window system with a person who
    // answers each window with Return.
    void mainWindowRefusedEndsTheProgram() {
        QFETCH(QString, refused);
        QFETCH(bool, boxShown);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("ORVELIN_REFUSED_WINDOWS"), refused);
        environment.insert(QStringLiteral("ORVELIN_KEY_FOR_SHOWN_WINDOWS"), QStringLiteral("Return"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QGuiApplication::platformName());
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(ORVELIN_PROGRAM), QStringList());
        QVERIFY2(program.waitForStarted(10000), qPrintable(program.errorString()));
        if (!program.waitForFinished(20000)) {
            program.kill();
            program.waitForFinished(5000);
            QFAIL("still running 20 s after it started");
        }
        const QByteArray errorOutput = program.readAllStandardError();
        qInfo().noquote() << "its error output:\n" << errorOutput;
        const QStringList log = PlatformLog(errorOutput);
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), kUnbuiltWindowStatus);
        QVERIFY(!log.filter(QRegularExpression(QStringLiteral("^refused Form1Window "))).isEmpty());
        // Said on its error output in any case, for whoever started it from a terminal.
        QVERIFY(QString::fromUtf8(errorOutput).split(QLatin1Char('\n')).contains(ToQString(kUnbuiltWindowText)));

        const QStringList shown = log.filter(QRegularExpression(QStringLiteral("^shown ")));
        if (!boxShown) {
            QCOMPARE(shown, QStringList());
            return;
        }
        // The box alone, a dialog under the program's name over no window, with the message and a
        // button; answered, and only then did the program end.
        QCOMPARE(shown.size(), 1);
        const QRegularExpression box(
            QStringLiteral("^shown (\\S+) \\(Dialog\\) \"Orvelin\" text \"(.*)\" button \"[^\"]+\"$"));
        const QRegularExpressionMatch match = box.match(shown.front());
        QVERIFY2(match.hasMatch(), qPrintable(shown.front()));
        QCOMPARE(match.captured(2), ToQString(kUnbuiltWindowText));
        const qsizetype shownAt = log.indexOf(shown.front());
        QVERIFY2(shownAt + 1 < log.size() &&
                     log[shownAt + 1].startsWith(QStringLiteral("pressed Return in %1 ").arg(match.captured(1))),
                 "the program ended before its message box was answered");
    }
};

ORVELIN_WINDOW_TEST_MAIN(FailureTest)
#include "failure_test.moc"
