// The About picture as a person sees it at 100, 150 and 200 % scaling (QT_SCALE_FACTOR): pixel for pixel
// the rendering made for that scaling from the drawing, read here from the resources' folder, from the
// picture box's top-left corner at its size at 96 dpi, and as sharp as that rendering, which the 100 %
// one blown up is not; at 125 %, the 150 % one reduced, near the test's own reduction of it.
#include "area_average.h"
#include "banknote_edge.h"
#include "window_fixture.h"

#include <QImage>
#include <QScreen>

#include <cmath>

#include <map>

namespace {

// The scale the run was started at, from its environment as CTest sets it.
double RunScale() {
    bool read = false;
    const double scale = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble(&read);
    return read ? scale : 0;
}

struct Rendering {
    QString file;
    QSize size;
    // The size it is drawn at, its own at the scalings it was made for.
    QSize drawn;
};

// The rendering each scaling draws, as resources/render.sh makes it: at 125 %, the 150 % one reduced to
// 220 x 224 times 1.25.
const std::map<double, Rendering>& Renderings() {
    static const std::map<double, Rendering> renderings{
        {1.0, {QStringLiteral("banknote.jpg"), {220, 224}, {220, 224}}},
        {1.25, {QStringLiteral("banknote-150.jpg"), {330, 336}, {275, 280}}},
        {1.5, {QStringLiteral("banknote-150.jpg"), {330, 336}, {330, 336}}},
        {2.0, {QStringLiteral("banknote-200.jpg"), {440, 448}, {440, 448}}},
    };
    return renderings;
}

QImage Reference(const QString& file) {
    return QImage(QStringLiteral(ORVELIN_RESOURCES_FOLDER "/") + file).convertToFormat(QImage::Format_RGB32);
}

QString Name(QRgb colour) { return QColor(colour).name(); }

}  // namespace

class PictureTest : public WindowFixture {
    Q_OBJECT

    // The About window as it shows at this run's scale, and where its picture box starts in it, in device
    // pixels: 16 x 16 pixels at 96 dpi, 24 at 150 % and 32 at 200 %.
    struct Shown {
        QImage screen;
        QPoint corner;
        QColor windowColour;
    };
    Shown ShowAbout() const { return Grab(OpenAbout()); }
    static Shown Grab(AboutWindow* window) {
        auto* box = window->findChild<QLabel*>(QStringLiteral("Picture1"));
        if (!box) {
            qFatal("no Picture1");
        }
        return {window->grab().toImage().convertToFormat(QImage::Format_RGB32),
                box->mapTo(window, QPoint(0, 0)) * window->devicePixelRatioF(), box->palette().color(QPalette::Window)};
    }

    // The picture box as shown against the rendering for `scale`: pixel for pixel, or, between the
    // renderings' scalings, near the test's own reduction of the one above.
    static void CompareWithRendering(const Shown& shown, double scale) {
        QVERIFY2(Renderings().count(scale), qPrintable(QStringLiteral("no rendering for scale %1").arg(scale)));
        const Rendering& rendering = Renderings().at(scale);
        const QImage reference = Reference(rendering.file);
        QCOMPARE(reference.size(), rendering.size);
        QCOMPARE(shown.corner, QPoint(16, 16) * scale);
        const std::vector<Levels> reduced = AreaAverage(
            [&](int x, int y) {
                const QRgb pixel = reference.pixel(x, y);
                return Levels{double(qRed(pixel)), double(qGreen(pixel)), double(qBlue(pixel))};
            },
            reference.width(), reference.height(), rendering.drawn.width(), rendering.drawn.height());
        const bool exact = rendering.drawn == rendering.size;
        int differing = 0;
        double difference = 0;
        QString first;
        // The box is 225 x 225 pixels at 96 dpi: the picture, then the window's colour to its right and
        // below it.
        const int boxSide = static_cast<int>(225 * scale);
        for (int y = 0; y < boxSide; ++y) {
            for (int x = 0; x < boxSide; ++x) {
                const QRgb seen = shown.screen.pixel(shown.corner + QPoint(x, y));
                const bool inside = x < rendering.drawn.width() && y < rendering.drawn.height();
                if (inside && !exact) {
                    const Levels& wanted = reduced[static_cast<std::size_t>(y * rendering.drawn.width() + x)];
                    difference += std::abs(qRed(seen) - wanted[0]) + std::abs(qGreen(seen) - wanted[1]) +
                                  std::abs(qBlue(seen) - wanted[2]);
                    continue;
                }
                const QRgb wanted = inside ? reference.pixel(x, y) : shown.windowColour.rgb();
                if (seen != wanted && differing++ == 0) {
                    first = QStringLiteral("first at (%1, %2): %3 for %4").arg(x).arg(y).arg(Name(seen), Name(wanted));
                }
            }
        }
        QVERIFY2(differing == 0, qPrintable(QStringLiteral("%1 pixels differ, %2").arg(differing).arg(first)));
        if (!exact) {
            const double mean = difference / (3.0 * rendering.drawn.width() * rendering.drawn.height());
            qInfo("reduced to %dx%d: %.2f levels from the test's own reduction on average", rendering.drawn.width(),
                  rendering.drawn.height(), mean);
            // Within 4 levels on average: a system's smooth reduction is near a box filter, not the same (Qt's
            // comes to 0.5, wine's halftone stretching to 2.8); the 100 % picture blown up comes to 8.
            QVERIFY2(mean <= 4, qPrintable(QString::number(mean)));
        }
    }

private slots:
    void renderingOfTheScaleAtItsSizePixelForPixel() {
        const Shown shown = ShowAbout();
        QCOMPARE(form_->About()->devicePixelRatioF(), RunScale());
        CompareWithRendering(shown, RunScale());
    }

    // Moved to a screen of another device pixel ratio and back, the picture takes each screen's rendering
    // (on the two screens of two-screens.json, at 100 and 200 %).
    void takesTheRenderingOfTheScreenItMovesTo() {
        const QList<QScreen*> screens = QGuiApplication::screens();
        if (screens.size() < 2) {
            QSKIP("needs the two screens of two-screens.json");
        }
        AboutWindow* about = OpenAbout();
        for (const int i : {1, 0}) {
            QScreen* screen = screens[i];
            about->move(screen->geometry().topLeft() + QPoint(100, 100));
            QTRY_COMPARE(about->screen(), screen);
            QCOMPARE(about->devicePixelRatioF(), screen->devicePixelRatio());
            CompareWithRendering(Grab(about), screen->devicePixelRatio());
            if (QTest::currentTestFailed()) {
                return;
            }
        }
    }

    // The note's top edge rises within a device pixel, where the drawing has it.
    void asSharpAsTheDrawingAtItsScale() {
        const double scale = RunScale();
        const Shown shown = ShowAbout();
        const EdgeRise rise =
            BanknoteTopEdge([&](int x, int y) { return qRed(shown.screen.pixel(shown.corner + QPoint(x, y))); }, scale);
        qInfo("top edge at %g: rises over %.2f px, half way at %.2f", scale, rise.width, rise.middle);
        QVERIFY2(rise.width <= 1.2, qPrintable(QStringLiteral("%1 px").arg(rise.width)));
        QVERIFY2(std::abs(rise.middle - (4 * scale - 0.5)) <= 0.3, qPrintable(QString::number(rise.middle)));
    }

    // The measure itself tells a rendering of its own scale from the 100 % one blown up smoothly to it.
    void theEdgeMeasureTellsABlownUpPicture() {
        const QImage small = Reference(QStringLiteral("banknote.jpg"));
        for (const double scale : {1.5, 2.0}) {
            const QImage own = Reference(Renderings().at(scale).file);
            const QImage blownUp =
                small.scaled(Renderings().at(scale).size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            const EdgeRise sharp = BanknoteTopEdge([&](int x, int y) { return qRed(own.pixel(x, y)); }, scale);
            const EdgeRise blurred = BanknoteTopEdge([&](int x, int y) { return qRed(blownUp.pixel(x, y)); }, scale);
            qInfo("at %g: its own rendering rises over %.2f px, the 100 %% one blown up over %.2f", scale, sharp.width,
                  blurred.width);
            QVERIFY(sharp.width <= 1.2);
            QVERIFY(blurred.width > 1.2);
        }
    }
};

ORVELIN_WINDOW_TEST_MAIN(PictureTest)
#include "picture_test.moc"
