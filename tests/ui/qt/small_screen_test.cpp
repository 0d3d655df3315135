// The windows at 200 % on a 1366 × 768 screen (run so by CTest, on an offscreen screen of that size,
// which draws no frame): neither fits at the user's scale, 1246 × 926 and 1068 × 876 pixels, so each is
// laid out at the largest scale that fits, every rectangle, font and picture together. Worked out by hand:
// in the screen's pixels the main window's 6945 twips are 766.8 at 159 dpi and 771.7 at 160; the About
// window's 6570 are 766.5 at 168 and 771.1 at 169, within 768. Qt lays out in pixels of its own, half the
// screen's: 79 and 84 dpi.
#include "forms/about_description.h"
#include "forms/form1_description.h"
#include "window_fixture.h"

#include <QScreen>

#include <cmath>

namespace {

// A length in twips at `dpi`, halves away from zero, as written here from the twip's definition.
int At(int twips, int dpi) { return static_cast<int>(std::floor(twips * dpi / 1440.0 + 0.5)); }

QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

class SmallScreenTest : public WindowFixture {
    Q_OBJECT

    // Every control where the description puts it, at `dpi` of Qt's, inside its window, in a font of
    // its size there; the picture at that scale too.
    static void ExpectLaidOutAt(QWidget& window, const WindowDescription& description, int dpi) {
        QCOMPARE(window.size(), QSize(At(description.client.width, dpi), At(description.client.height, dpi)));
        for (const ControlDescription& control : description.controls) {
            auto* widget = window.findChild<QWidget*>(Q(control.name));
            QVERIFY(widget);
            const QRect expected(At(control.rect.left, dpi), At(control.rect.top, dpi), At(control.rect.width, dpi),
                                 At(control.rect.height, dpi));
            QCOMPARE(widget->geometry(), expected);
            QVERIFY2(window.rect().contains(QRect(widget->mapTo(&window, QPoint(0, 0)), widget->size())),
                     qPrintable(Q(control.name)));
            if (control.font && !control.shrinksToFit) {
                QCOMPARE(widget->font().pixelSize(), static_cast<int>(std::lround(control.font->points * dpi / 72.0)));
            }
            if (control.kind == ControlKind::Picture) {
                // 220 × 224 pixels, drawn at the layout's scale.
                const QSizeF drawn = qobject_cast<QLabel*>(widget)->pixmap().deviceIndependentSize();
                QCOMPARE(drawn, QSizeF(220.0 * dpi / 96, 224.0 * dpi / 96));
            }
        }
    }

private slots:
    void eachWindowAtTheLargestScaleThatFits() {
        const QRect screen = form_->screen()->availableGeometry();
        QCOMPARE(screen.size() * form_->screen()->devicePixelRatio(), QSize(1366, 768));
        ExpectLaidOutAt(*form_, Form1Description(), 79);
        QVERIFY(screen.contains(form_->frameGeometry()));
        AboutWindow* about = OpenAbout();
        ExpectLaidOutAt(*about, AboutDescription(), 84);
        QVERIFY(screen.contains(about->frameGeometry()));
        // "OK" within reach.
        auto* ok = about->findChild<QWidget*>(QStringLiteral("CommandOK"));
        QVERIFY(screen.contains(QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size())));
    }
};

ORVELIN_WINDOW_TEST_MAIN(SmallScreenTest)
#include "small_screen_test.moc"
