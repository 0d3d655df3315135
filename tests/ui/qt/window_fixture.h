#pragma once

// What every window test shares: a fresh main window for each test function, shown and exposed, with a
// recorder in place of the system's address opener and a clock that makes any calculation longer than
// one slice show its progress window at once; at its end no window left that the test did not ask for.
// Clicks and keys go through the window, as the window system delivers a person's, so that hit-testing,
// modality and the focus take part. ORVELIN_WINDOW_TEST_MAIN runs a test class on the offscreen platform,
// unless the caller chose another, after the program's own start-up.

#include "driven_clock.h"
#include "qt/about_window.h"
#include "qt/form1_window.h"
#include "qt/program_start.h"
#include "qt/progress_window.h"
#include "qt/regional_settings.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>

// The visible top-level windows by object name.
inline QStringList VisibleWindows() {
    QStringList names;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible()) {
            names << widget->objectName();
        }
    }
    names.sort();
    return names;
}

// A press and a release of the left button at `at` in `widget` (its centre by default), sent to its window.
inline void ClickOn(QWidget* widget, QPoint at = QPoint(-1, -1)) {
    QWidget* window = widget->window();
    const QPoint point = widget->mapTo(window, at == QPoint(-1, -1) ? widget->rect().center() : at);
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, point);
}

// A key pressed and released in `window`, reaching whichever of its controls has the focus, as the
// keyboard gives it, with the modifiers `held` down meanwhile: Enter, which the keypad alone has, comes
// with the keypad's modifier.
inline Qt::KeyboardModifiers ModifiersOf(Qt::Key key) {
    return key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
}
inline void PressKey(QWidget* window, Qt::Key key, Qt::KeyboardModifiers held = Qt::NoModifier) {
    QTest::keyClick(window->windowHandle(), key, held | ModifiersOf(key));
}

struct AddressRequest {
    QString uri;
    QString workingFolder;
};

// Runs `action` from inside the running calculation's event loop once its progress window shows.
inline void WhenProgressShows(Form1Window& form, std::function<void(ProgressWindow&)> action) {
    auto* timer = new QTimer(&form);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, &form, action] {
        if (ProgressWindow* progress = form.Progress(); progress && progress->isVisible()) {
            timer->stop();
            timer->deleteLater();
            action(*progress);
        }
    });
    timer->start();
}

class WindowFixture : public QObject {
    Q_OBJECT

public:
    // The separator the results are written with: a fixed one, or the regional one when empty.
    explicit WindowFixture(std::string separator = {}) : separator_(std::move(separator)) {}

protected:
    std::unique_ptr<Form1Window> form_;
    QList<AddressRequest> requests_;

    // A new main window in place of the fixture's, reading the time from `clock`.
    void MakeForm(const Clock& clock) {
        form_.reset();
        form_ = std::make_unique<Form1Window>(
            separator_.empty() ? RegionalDecimalSeparator() : separator_,
            [this](const QString& uri, const QString& folder) {
                requests_.append({uri, folder});
            },
            clock);
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    }

    template <typename T = QWidget>
    T* Find(const QString& name) const {
        T* widget = form_->findChild<T*>(name);
        if (!widget) {
            qFatal("no control %s", qPrintable(name));
        }
        return widget;
    }
    QString Shown(const QString& label) const { return Find<QLabel>(label)->text(); }
    void Type(const QString& box, const QString& text) const { QTest::keyClicks(Find<QLineEdit>(box), text); }
    void Click(const QString& button) const { ClickOn(Find<QPushButton>(button)); }
    // Empties the four boxes, then types each figure key by key.
    void EnterPlan(const QString& capital, const QString& rate, const QString& payment, const QString& years) const {
        const QString boxes[] = {QStringLiteral("Text1"), QStringLiteral("Text2"), QStringLiteral("Text3"),
                                 QStringLiteral("Text4")};
        const QString figures[] = {capital, rate, payment, years};
        for (int i = 0; i < 4; ++i) {
            Find<QLineEdit>(boxes[i])->clear();
            Type(boxes[i], figures[i]);
        }
    }
    // Twelve billion months, the balance growing by one each: seconds of work, far beyond any test.
    void EnterLongPlan() const { EnterPlan("100", "0", "1", "1e9"); }
    AboutWindow* OpenAbout() const {
        Click(QStringLiteral("Command2"));
        AboutWindow* about = form_->About();
        if (!about || !QTest::qWaitForWindowExposed(about)) {
            qFatal("the About window did not show");
        }
        return about;
    }

private slots:
    void init() {
        requests_.clear();
        MakeForm(clock_);
    }

    void cleanup() {
        // An About window still open goes with the main window, which owns it.
        form_.reset();
        QCOMPARE(VisibleWindows(), QStringList());
    }

private:
    std::string separator_;
    // Read an hour later at each reading: a calculation's quiet time is over at its first slice.
    DrivenClock clock_{std::chrono::hours(1)};
};

#define ORVELIN_WINDOW_TEST_MAIN(TestClass)                   \
    int main(int argc, char* argv[]) {                        \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) { \
            qputenv("QT_QPA_PLATFORM", "offscreen");          \
        }                                                     \
        QApplication app(argc, argv);                         \
        StartProgram(app);                                    \
        TestClass test;                                       \
        return QTest::qExec(&test, argc, argv);               \
    }
