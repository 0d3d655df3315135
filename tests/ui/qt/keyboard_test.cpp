// Enter (either key) and Space on every button of the main and the About window and on the About
// window's address, right as the window opens and after Tab or Shift+Tab: each presses the control that
// has the focus and no other (no button is a default button), in a box none, and Escape nothing; and the
// focus comes back to the control that had it when a window is activated again. "Annuler" is tried
// during a run, with the progress window's other tests. A window opened by a key draws the focus of its
// control at once, as a Tab draws it; one opened by a click, as the style does, after the first Tab.
// Held with Shift, Ctrl, Alt or Meta, Enter (either key) and Space press neither "Calculer" nor the address.
#include "window_fixture.h"

#include <QKeyEvent>
#include <QSignalSpy>

#include <cstdlib>
#include <functional>
#include <map>
#include <string_view>

namespace {

// A control as drawn now, in its window's state.
QImage Picture(QWidget* control) { return control->grab().toImage(); }

// Ends the run whose progress window shows, once `look` has seen it.
void LookThenCancel(ProgressWindow& progress, const std::function<void(ProgressWindow&)>& look) {
    look(progress);
    PressKey(&progress, Qt::Key_Escape);
}

}  // namespace

class KeyboardTest : public WindowFixture {
    Q_OBJECT

private slots:
    void theKeyPressesTheFocusedControlOnly_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("tabs");  // below 0: Shift+Tab
        QTest::addColumn<QString>("focused");
        QTest::addColumn<int>("key");
        struct Reach {
            const char* name;
            const char* window;
            int tabs;
            const char* focused;
        };
        for (const Reach& reach : {Reach{"Form1 box as it opens", "Form1", 0, "Text1"},
                                   Reach{"Form1 Calculer after Tab", "Form1", 4, "Command1"},
                                   Reach{"Form1 A Propos after Tab", "Form1", 5, "Command2"},
                                   Reach{"Form1 A Propos after Shift+Tab", "Form1", -1, "Command2"},
                                   Reach{"About OK as it opens", "About", 0, "CommandOK"},
                                   Reach{"About address after Tab", "About", 1, "Label5"},
                                   Reach{"About OK after Tab Tab", "About", 2, "CommandOK"},
                                   Reach{"About address after Shift+Tab", "About", -1, "Label5"},
                                   Reach{"About OK after Shift+Tab Shift+Tab", "About", -2, "CommandOK"}}) {
            for (const auto& [key, keyName] : {std::pair{Qt::Key_Return, "Return"}, std::pair{Qt::Key_Enter, "Enter"},
                                               std::pair{Qt::Key_Space, "Space"}}) {
                // Space in a box types a space.
                if (std::string_view(reach.focused) != "Text1" || key != Qt::Key_Space) {
                    QTest::addRow("%s, %s", reach.name, keyName)
                        << reach.window << reach.tabs << reach.focused << static_cast<int>(key);
                }
            }
        }
    }

    void theKeyPressesTheFocusedControlOnly() {
        QFETCH(QString, window);
        QFETCH(int, tabs);
        QFETCH(QString, focused);
        QFETCH(int, key);
        QWidget* shown = window == QLatin1String("About") ? static_cast<QWidget*>(OpenAbout()) : form_.get();
        shown->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(shown));
        for (int i = 0; i < std::abs(tabs); ++i) {
            QTest::keyClick(shown->windowHandle(), Qt::Key_Tab, tabs < 0 ? Qt::ShiftModifier : Qt::NoModifier);
        }
        QCOMPARE(QApplication::focusWidget()->objectName(), focused);

        std::map<QString, std::unique_ptr<QSignalSpy>> clicks;
        for (QPushButton* button : shown->findChildren<QPushButton*>()) {
            // Nor does the focus or the key make one a default button, which Qt draws with a thicker frame.
            QVERIFY2(!button->isDefault() && !button->autoDefault(), qPrintable(button->objectName()));
            clicks[button->objectName()] = std::make_unique<QSignalSpy>(button, &QPushButton::clicked);
        }
        PressKey(shown, Qt::Key_Escape);
        for (const auto& [name, spy] : clicks) {
            QVERIFY2(spy->isEmpty(), qPrintable(name + QStringLiteral(" pressed by Escape")));
        }
        QVERIFY(shown->isVisible());
        QCOMPARE(requests_.size(), 0);

        // "OK" closes its window: nothing of it is read after the key.
        PressKey(shown, static_cast<Qt::Key>(key));
        for (const auto& [name, spy] : clicks) {
            QVERIFY2(spy->count() == (name == focused ? 1 : 0),
                     qPrintable(name + QStringLiteral(" pressed %1 times").arg(spy->count())));
        }
        QCOMPARE(requests_.size(), focused == QLatin1String("Label5") ? 1 : 0);
    }

    // Held with Shift, Ctrl, Alt or the logo key, Enter (either one) and Space press neither "Calculer" nor
    // the address; the same key alone, right after, does.
    void aKeyWithAModifierPressesNothing_data() {
        QTest::addColumn<QString>("focused");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("held");
        for (const char* focused : {"Command1", "Label5"}) {
            for (const auto& [key, keyName] : {std::pair{Qt::Key_Return, "Return"}, std::pair{Qt::Key_Enter, "Enter"},
                                               std::pair{Qt::Key_Space, "Space"}}) {
                for (const auto& [held, heldName] :
                     {std::pair{Qt::ShiftModifier, "Shift"}, std::pair{Qt::ControlModifier, "Ctrl"},
                      std::pair{Qt::AltModifier, "Alt"}, std::pair{Qt::MetaModifier, "Meta"}}) {
                    QTest::addRow("%s, %s+%s", focused, heldName, keyName)
                        << focused << static_cast<int>(key) << static_cast<int>(held);
                }
            }
        }
    }

    void aKeyWithAModifierPressesNothing() {
        QFETCH(QString, focused);
        QFETCH(int, key);
        QFETCH(int, held);
        EnterPlan("100", "12", "10", "1");
        const bool address = focused == QLatin1String("Label5");
        QWidget* shown = address ? static_cast<QWidget*>(OpenAbout()) : form_.get();
        shown->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(shown));
        QWidget* control = shown->findChild<QWidget*>(focused);
        QVERIFY(control);
        control->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), control);
        const auto done = [&] {
            return address ? requests_.size() : static_cast<qsizetype>(!Shown("Label7").isEmpty());
        };

        PressKey(shown, static_cast<Qt::Key>(key), static_cast<Qt::KeyboardModifiers>(held));
        QCOMPARE(done(), 0);
        QCOMPARE(QApplication::focusWidget(), control);
        PressKey(shown, static_cast<Qt::Key>(key));
        QCOMPARE(done(), 1);
    }

    // A key held down on the address repeats its press: one message asked for all the same.
    void aKeyHeldOnTheAddressAsksOnce() {
        AboutWindow* about = OpenAbout();
        QVERIFY(QTest::qWaitForWindowActive(about));
        PressKey(about, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Label5"));
        int held = 0;
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
            for (bool repeat : {false, true, true}) {
                QKeyEvent press(QEvent::KeyPress, key, ModifiersOf(key), QString(), repeat);
                QCoreApplication::sendEvent(about->windowHandle(), &press);
            }
            QKeyEvent release(QEvent::KeyRelease, key, ModifiersOf(key));
            QCoreApplication::sendEvent(about->windowHandle(), &release);
            ++held;
            QCOMPARE(requests_.size(), held);
        }
    }

    void aWindowOpenedByAKeyShowsItsFocusAtOnce_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("focused");
        QTest::addRow("About, OK") << "About"
                                   << "Command2"
                                   << "CommandOK";
        QTest::addRow("progress, Annuler") << "Progress"
                                           << "Command1"
                                           << "Command1";
    }

    void aWindowOpenedByAKeyShowsItsFocusAtOnce() {
        QFETCH(QString, window);
        QFETCH(QString, opener);
        QFETCH(QString, focused);
        if (window == QLatin1String("Progress")) {
            EnterLongPlan();
        }
        // The control's picture as the window opens, then after a Tab round back to it, which draws the
        // focus in any case: first opened by Space, then by a click.
        struct Seen {
            QImage atOnce;
            QImage afterTab;
        };
        const auto open = [&](bool byKey) {
            Seen seen;
            const auto look = [&](QWidget& shown) {
                // A dialog counts as active with its owner: the window system is waited for here.
                QTRY_COMPARE(QApplication::activeWindow(), &shown);
                QWidget* control = shown.findChild<QWidget*>(focused);
                QVERIFY(control);
                QCOMPARE(QApplication::focusWidget(), control);
                seen.atOnce = Picture(control);
                const int tabs = window == QLatin1String("About") ? 2 : 1;
                for (int i = 0; i < tabs; ++i) {
                    PressKey(&shown, Qt::Key_Tab);
                }
                QCOMPARE(QApplication::focusWidget(), control);
                seen.afterTab = Picture(control);
            };
            if (window == QLatin1String("Progress")) {
                WhenProgressShows(*form_, [&](ProgressWindow& progress) { LookThenCancel(progress, look); });
            }
            form_->activateWindow();
            if (byKey) {
                Find<QPushButton>(opener)->setFocus();
                PressKey(form_.get(), Qt::Key_Space);
            } else {
                Click(opener);
            }
            if (window == QLatin1String("About")) {
                AboutWindow* about = form_->About();
                if (!about || !QTest::qWaitForWindowExposed(about)) {
                    return seen;
                }
                look(*about);
                about->close();
            }
            return seen;
        };
        const Seen byKey = open(true);
        const Seen byClick = open(false);
        QVERIFY(!byKey.atOnce.isNull() && !byClick.atOnce.isNull());
        // The Tab's focus is drawn at once after a key; after a click, only once the keyboard is used.
        QCOMPARE(byKey.atOnce, byKey.afterTab);
        QCOMPARE(byClick.afterTab, byKey.afterTab);
        QVERIFY(byClick.atOnce != byClick.afterTab);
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
