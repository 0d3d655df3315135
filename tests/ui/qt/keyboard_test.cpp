// Enter and Space on every button of the main and the About window, right as the window opens and
// after Tab: Space presses the button that has the focus, Enter presses none (no button is a default
// button); and the focus comes back to the control that had it when a window is activated again.
// "Annuler" is tried during a run, with the progress window's other tests.
#include "window_fixture.h"

#include <QSignalSpy>

#include <map>

class KeyboardTest : public WindowFixture {
    Q_OBJECT

private slots:
    void enterPressesNothingSpacePressesTheFocusedButton_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("tabs");
        QTest::addColumn<QString>("focused");
        QTest::newRow("Form1 as it opens") << "Form1" << 0 << "Text1";
        QTest::newRow("Form1 Calculer after Tab") << "Form1" << 4 << "Command1";
        QTest::newRow("Form1 A Propos after Tab") << "Form1" << 5 << "Command2";
        QTest::newRow("About OK as it opens") << "About" << 0 << "CommandOK";
        QTest::newRow("About OK after Tab") << "About" << 1 << "CommandOK";
    }

    void enterPressesNothingSpacePressesTheFocusedButton() {
        QFETCH(QString, window);
        QFETCH(int, tabs);
        QFETCH(QString, focused);
        QWidget* shown = window == QLatin1String("About") ? static_cast<QWidget*>(OpenAbout()) : form_.get();
        shown->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(shown));
        for (int i = 0; i < tabs; ++i) {
            PressKey(shown, Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget()->objectName(), focused);

        std::map<QString, std::unique_ptr<QSignalSpy>> clicks;
        for (QPushButton* button : shown->findChildren<QPushButton*>()) {
            clicks[button->objectName()] = std::make_unique<QSignalSpy>(button, &QPushButton::clicked);
        }
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
            PressKey(shown, key);
        }
        for (const auto& [name, spy] : clicks) {
            QVERIFY2(spy->isEmpty(), qPrintable(name + QStringLiteral(" pressed by Enter or Escape")));
        }
        QVERIFY(shown->isVisible());

        PressKey(shown, Qt::Key_Space);
        for (const auto& [name, spy] : clicks) {
            QCOMPARE(spy->count(), name == focused ? 1 : 0);
        }
    }

    void focusComesBackWhenAWindowIsActivatedAgain() {
        AboutWindow* about = OpenAbout();
        QVERIFY(QTest::qWaitForWindowActive(about));
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        ClickOn(Find<QLineEdit>("Text3"));
        QCOMPARE(QApplication::focusWidget(), Find<QLineEdit>("Text3"));
        about->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(about));
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("CommandOK"));

        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        QCOMPARE(QApplication::focusWidget(), Find<QLineEdit>("Text3"));
        // Typing goes on where it was.
        QTest::keyClick(form_->windowHandle(), Qt::Key_7);
        QCOMPARE(Find<QLineEdit>("Text3")->text(), QStringLiteral("7"));

        about->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(about));
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("CommandOK"));
    }
};

ORVELIN_WINDOW_TEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
