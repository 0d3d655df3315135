#include "window_fixture.h"

#include <QClipboard>
#include <QPointer>

// Long use of the windows, and hostile text through the real boxes: nothing may pile up, hang or misread.
class EnduranceTest : public WindowFixture {
    Q_OBJECT

public:
    EnduranceTest() : WindowFixture(".") {}

private:
    QLineEdit* Box(const char* name) { return Find<QLineEdit>(QString::fromLatin1(name)); }
    void Calculate() { Click(QStringLiteral("Command1")); }
    void Enter(const QString& capital, const QString& rate, const QString& payment, const QString& years) {
        Box("Text1")->setText(capital);
        Box("Text2")->setText(rate);
        Box("Text3")->setText(payment);
        Box("Text4")->setText(years);
    }

private slots:
    void tenThousandEditsLeaveNothingBehind() {
        const qsizetype objects = form_->findChildren<QObject*>().size();
        Enter("100", "12", "10", "");
        for (int i = 0; i < 5000; ++i) {
            QTest::keyClick(Box("Text4"), Qt::Key_1);
            QTest::keyClick(Box("Text4"), Qt::Key_Backspace);
        }
        QTest::keyClick(Box("Text4"), Qt::Key_1);
        QCOMPARE(form_->findChildren<QObject*>().size(), objects);
        Calculate();
        QCOMPARE(Shown("Label7"), QStringLiteral("250.7758"));
        QCOMPARE(Shown("Label10"), QStringLiteral("20.7758"));
    }

    void thousandAboutWindowsLeaveNoneBehind() {
        auto* open = form_->findChild<QPushButton*>(QStringLiteral("Command2"));
        const qsizetype windows = QApplication::topLevelWidgets().size();
        for (int i = 0; i < 1000; ++i) {
            QTest::mouseClick(open, Qt::LeftButton);
            QPointer<AboutWindow> about = form_->About();
            QVERIFY(about);
            QTest::mouseClick(about->findChild<QPushButton*>(QStringLiteral("CommandOK")), Qt::LeftButton);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(about.isNull());
        }
        QCOMPARE(QApplication::topLevelWidgets().size(), windows);
        QCOMPARE(form_->About(), nullptr);
    }

    void hostileText_data() {
        QTest::addColumn<QString>("capital");
        QTest::addColumn<QString>("shown");  // the final amount with no rate, payment or years
        auto row = [](const char* name, QString capital, QString shown) { QTest::newRow(name) << capital << shown; };
        row("NUL after digits", QStringLiteral("12") + QChar(0) + QStringLiteral("5"), "12");
        row("NUL first", QString(QChar(0)) + QStringLiteral("5"), "0");
        row("lone surrogate", QStringLiteral("7") + QChar(0xD800) + QStringLiteral("1"), "7");
        row("replacement of bad bytes",
            QString::fromUtf8("3\xff"
                              "4"),
            "3");
        row("full-width digits", QStringLiteral("\uFF11\uFF12"), "0");
        row("no-break space", QStringLiteral("1\u00A05"), "1");
        row("narrow no-break space", QStringLiteral("2\u202F5"), "2");
        row("ten thousand digits", QStringLiteral("0.") + QString(10000, QLatin1Char('3')), "0.3333");
        row("megabyte of blanks then a number", QString(1 << 20, QLatin1Char(' ')) + QStringLiteral("42"), "42");
        row("megabyte of digits", QString(1 << 20, QLatin1Char('9')), "Dépassement");
    }

    void hostileText() {
        QFETCH(QString, capital);
        QFETCH(QString, shown);
        // Pasted, as a person would bring such text in.
        Box("Text1")->clear();
        QApplication::clipboard()->setText(capital);
        Box("Text1")->paste();
        QCOMPARE(Box("Text1")->text().size(), capital.size());
        Calculate();
        QCOMPARE(Shown("Label7"), shown);
    }
};

ORVELIN_WINDOW_TEST_MAIN(EnduranceTest)
#include "endurance_test.moc"
