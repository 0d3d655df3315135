#pragma once

// What every window test shares: a fresh main window for each test function, shown and exposed, and at
// its end no window left that the test did not ask for. ORVELIN_WINDOW_TEST_MAIN runs a test class on
// the offscreen platform, unless the caller chose another, after the program's own application set-up.

#include "about_window.h"
#include "app_setup.h"
#include "form1.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>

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

class WindowFixture : public QObject {
    Q_OBJECT

public:
    // The separator the results are written with: a fixed one, or the regional one when empty.
    explicit WindowFixture(QString separator = QString()) : separator_(std::move(separator)) {}

protected:
    std::unique_ptr<Form1> form_;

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
    void Click(const QString& button) const { QTest::mouseClick(Find<QPushButton>(button), Qt::LeftButton); }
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
    AboutWindow* OpenAbout() const {
        Click(QStringLiteral("Command2"));
        return form_->About();
    }

private slots:
    void init() {
        form_ = std::make_unique<Form1>(separator_.isEmpty() ? RegionalDecimalSeparator() : separator_);
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    }

    void cleanup() {
        if (form_ && form_->About()) {
            delete form_->About();
        }
        form_.reset();
        QCOMPARE(VisibleWindows(), QStringList());
    }

private:
    QString separator_;
};

#define ORVELIN_WINDOW_TEST_MAIN(TestClass)                   \
    int main(int argc, char* argv[]) {                        \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) { \
            qputenv("QT_QPA_PLATFORM", "offscreen");          \
        }                                                     \
        QApplication app(argc, argv);                         \
        SetUpApplication(app);                                \
        TestClass test;                                       \
        return QTest::qExec(&test, argc, argv);               \
    }
