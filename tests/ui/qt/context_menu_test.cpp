// The context menu of each entry box, opened as a person opens it: the X server is told to press and
// release the right button over the box (xdotool, through the XTEST extension), and Qt receives the
// click from the server like any other. Its items must be in French, as Debian's translation of Qt
// (qt6-translations-l10n) words them, whatever the regional setting the program starts under. Run under
// Xvfb on Qt's xcb platform; it fails on any other, where no click could come from outside.
#include "window_fixture.h"

#include <QGuiApplication>
#include <QMenu>
#include <QProcess>

namespace {

// Runs xdotool with `arguments` and says whether it did what it was asked within ten seconds.
bool Xdotool(const QStringList& arguments) {
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), arguments);
    if (!xdotool.waitForFinished(10000)) {
        xdotool.kill();
        xdotool.waitForFinished(1000);
        qWarning("xdotool %s: %s", qPrintable(arguments.join(u' ')), qPrintable(xdotool.errorString()));
        return false;
    }
    if (xdotool.exitStatus() != QProcess::NormalExit || xdotool.exitCode() != 0) {
        qWarning("xdotool %s failed: %s", qPrintable(arguments.join(u' ')), xdotool.readAllStandardError().constData());
        return false;
    }
    return true;
}

// The items as the menu lists them, a separator as "-": each item's text with the "&" before the letter
// it underlines, then a tab and its shortcut if it has one, as Qt writes them.
QStringList Items(const QMenu& menu) {
    QStringList items;
    for (const QAction* action : menu.actions()) {
        if (action->isVisible()) {
            items << (action->isSeparator() ? QStringLiteral("-") : action->text());
        }
    }
    return items;
}

}  // namespace

class ContextMenuTest : public WindowFixture {
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb")); }

    void rightClickOpensAFrenchMenu_data() {
        QTest::addColumn<QString>("box");
        QTest::newRow("capital Text1") << "Text1";
        QTest::newRow("rate Text2") << "Text2";
        QTest::newRow("payment Text3") << "Text3";
        QTest::newRow("years Text4") << "Text4";
    }

    void rightClickOpensAFrenchMenu() {
        QFETCH(QString, box);
        // The texts read from Debian 12's /usr/share/qt6/translations/qtbase_fr.qm (lconvert to .ts,
        // context QLineEdit), in the order of Qt's menu: Undo, Redo, Cut, Copy, Paste, Delete, Select
        // All. The shortcuts are Qt's standard keys on X11 outside any desktop (the test pins none), with
        // "Shift" as the same file words it (context QShortcut): "Maj".
        const QStringList expected = {
            QStringLiteral("&Annuler\tCtrl+Z"),
            QStringLiteral("&Rétablir\tCtrl+Maj+Z"),
            QStringLiteral("-"),
            QStringLiteral("Co&uper\tCtrl+X"),
            QStringLiteral("Cop&ier\tCtrl+C"),
            QStringLiteral("Co&ller\tCtrl+V"),
            QStringLiteral("Supprimer"),
            QStringLiteral("-"),
            QStringLiteral("Tout sélectionner\tCtrl+A"),
        };
        QLineEdit* edit = Find<QLineEdit>(box);
        const QPoint at = edit->mapTo(form_.get(), edit->rect().center());
        QVERIFY(Xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QStringLiteral("--window"),
                         QString::number(form_->winId()), QString::number(at.x()), QString::number(at.y()),
                         QStringLiteral("click"), QStringLiteral("3")}));
        QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<QMenu*>(QApplication::activePopupWidget()), 10000);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        // Opened where the pointer is, over the box that was clicked.
        QVERIFY(menu->geometry().contains(edit->mapToGlobal(edit->rect().center()) + QPoint(1, 1)));
        QCOMPARE(Items(*menu), expected);
        menu->close();
        QTRY_VERIFY(!QApplication::activePopupWidget());
    }
};

ORVELIN_WINDOW_TEST_MAIN(ContextMenuTest)
#include "context_menu_test.moc"
