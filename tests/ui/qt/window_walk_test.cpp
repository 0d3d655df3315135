// Every window as built, against its description, read from the picture of the whole window as a person
// sees it: each control's place, font, text, colours, alignment and wrapping, each window's own values,
// and the tab chain walked with the Tab key. The description itself is checked against the tables
// elsewhere; here a value the Qt front end drops or changes fails.
#include "behaviour/fed_box.h"
#include "forms/about_description.h"
#include "forms/form1_description.h"
#include "forms/frame_caption.h"
#include "forms/program_windows.h"
#include "forms/progress_description.h"
#include "forms/units.h"
#include "qt/spoken_notice.h"
#include "window_fixture.h"

#include <QApplication>
#include <QGroupBox>

#include <algorithm>
#include <map>
#include <optional>

namespace {

QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

const WindowDescription& Described(const QString& window) { return WindowNamed(window.toStdString()); }

QRect Pixels(const TwipsRect& rect) {
    const PixelRect pixels = ToPixels(rect, kBaseDpi);
    return {pixels.left, pixels.top, pixels.width, pixels.height};
}

// What a person sees for a colour: a fixed one as it is; a system one as Fusion's standard palette,
// which Qt gives on the offscreen platform, a desktop without a palette of its own, has it: white inside
// boxes and pictures, black text, grey 239 faces.
QColor Expected(const Colour& colour) {
    if (const Rgb* rgb = std::get_if<Rgb>(&colour)) {
        return {rgb->red, rgb->green, rgb->blue};
    }
    switch (std::get<SystemColour>(colour)) {
    case SystemColour::Window:
        return {255, 255, 255};
    case SystemColour::WindowText:
    case SystemColour::ButtonText:
        return {0, 0, 0};
    case SystemColour::ButtonFace:
        return {239, 239, 239};
    case SystemColour::HotLight:
        return {0, 0, 255};
    }
    return {};
}

QString Name(const QColor& colour) {
    return QStringLiteral("(%1, %2, %3)").arg(colour.red()).arg(colour.green()).arg(colour.blue());
}

// A widget's own pixels in its window's picture: its rectangle less its border and its children.
class OwnPixels {
public:
    OwnPixels(const QImage& picture, QWidget& widget, int border) : picture_(picture) {
        const QPoint origin = widget.mapTo(widget.window(), QPoint(0, 0));
        area_ = QRect(origin, widget.size()).adjusted(border, border, -border, -border);
        for (QWidget* child : widget.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child->isVisible()) {
                children_.append(QRect(child->mapTo(widget.window(), QPoint(0, 0)), child->size()));
            }
        }
    }

    template <typename F>
    void Each(F&& f) const {
        for (int y = area_.top(); y <= area_.bottom(); ++y) {
            for (int x = area_.left(); x <= area_.right(); ++x) {
                if (std::none_of(children_.begin(), children_.end(),
                                 [&](const QRect& r) { return r.contains(x, y); })) {
                    f(x, y, QColor(picture_.pixel(x, y)));
                }
            }
        }
    }

    // The colour most of them have.
    QColor Dominant() const {
        std::map<QRgb, int> counts;
        Each([&](int, int, const QColor& c) { ++counts[c.rgb()]; });
        const auto most = std::max_element(counts.begin(), counts.end(),
                                           [](const auto& a, const auto& b) { return a.second < b.second; });
        return most == counts.end() ? QColor() : QColor(most->first);
    }

    bool Has(const QColor& colour) const {
        bool found = false;
        Each([&](int, int, const QColor& c) { found = found || c == colour; });
        return found;
    }

    // The box around the pixels that differ much from `background`: where the text's ink is.
    QRect Ink(const QColor& background) const {
        QRect ink;
        Each([&](int x, int y, const QColor& c) {
            if (std::abs(c.red() - background.red()) + std::abs(c.green() - background.green()) +
                    std::abs(c.blue() - background.blue()) >
                120) {
                ink |= QRect(x, y, 1, 1);
            }
        });
        return ink;
    }

    const QRect& Area() const { return area_; }

private:
    const QImage& picture_;
    QRect area_;
    QList<QRect> children_;
};

}  // namespace

class WindowWalkTest : public WindowFixture {
    Q_OBJECT

    // The window, with every text it can show on screen: the main window with a plan typed and
    // calculated, so that its boxes and results show their figures.
    QWidget* Window(const QString& name) {
        if (name == QLatin1String("Form1")) {
            // Typed through the window from the first box, as a person does.
            for (const char* figure : {"100", "12", "10", "1"}) {
                for (const char* key = figure; *key; ++key) {
                    QTest::keyClick(form_->windowHandle(), *key);
                }
                PressKey(form_.get(), Qt::Key_Tab);
            }
            Click("Command1");
            if (Shown("Label7").isEmpty()) {
                qFatal("no results to walk");
            }
            return form_.get();
        }
        if (name == QLatin1String("About")) {
            return OpenAbout();
        }
        // As the main window makes it for a long calculation, here with no calculation behind it; the
        // main window owns it and takes it away at the end of the test.
        auto* progress = new ProgressWindow(*form_, [] {});
        progress->show();
        if (!QTest::qWaitForWindowExposed(progress)) {
            qFatal("the progress window did not show");
        }
        return progress;
    }

    static void AddWindowRows() {
        QTest::addColumn<QString>("window");
        for (const WindowDescription* description : ProgramWindows()) {
            QTest::newRow(description->name.data()) << Q(description->name);
        }
    }

private slots:
    void everyControlAsDescribed_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        for (const WindowDescription* description : ProgramWindows()) {
            for (const ControlDescription& control : description->controls) {
                QTest::addRow("%s.%s", description->name.data(), control.name.data())
                    << Q(description->name) << Q(control.name);
            }
        }
    }

    void everyControlAsDescribed() {
        QFETCH(QString, window);
        QFETCH(QString, control);
        const WindowDescription& description = Described(window);
        const ControlDescription& described = description.Control(control.toStdString());
        QWidget* built = Window(window);
        QWidget* widget = built->findChild<QWidget*>(control);
        QVERIFY(widget);
        QCOMPARE(widget->parentWidget()->objectName(), Q(described.container));
        QCOMPARE(widget->geometry(), Pixels(described.rect));
        QVERIFY(widget->isVisible());
        QCOMPARE(widget->focusPolicy(), TakesFocus(described) ? Qt::StrongFocus : Qt::NoFocus);

        if (described.font) {
            const QFontInfo drawn(widget->font());
            // The Windows faces are drawn with their metric twin here.
            QCOMPARE(drawn.family(), QStringLiteral("Liberation Sans"));
            const int full = PointsToPixels(described.font->points, kBaseDpi);
            if (described.shrinksToFit && drawn.pixelSize() != full) {
                // A text too long for its label at the described size (a long author credit or address)
                // is set at the largest size at which it fits whole.
                const QString text = widget->property("text").toString();
                auto width = [&](int pixelSize) {
                    QFont font = widget->font();
                    font.setPixelSize(pixelSize);
                    return QFontMetrics(font, widget).horizontalAdvance(text);
                };
                QVERIFY(drawn.pixelSize() < full);
                QVERIFY(width(drawn.pixelSize()) <= widget->contentsRect().width());
                QVERIFY(width(drawn.pixelSize() + 1) > widget->contentsRect().width());
            } else {
                QCOMPARE(drawn.pixelSize(), full);
            }
            QCOMPARE(drawn.bold(), described.font->bold);
            QVERIFY(!drawn.italic());
        } else {
            QCOMPARE(widget->font(), built->font());
        }
        if (described.kind == ControlKind::Picture) {
            QVERIFY(!qobject_cast<QLabel*>(widget)->pixmap().isNull());
        } else if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
            QCOMPARE(frame->title(), Q(described.text));
        }
        if (described.kind == ControlKind::Label || described.kind == ControlKind::PushButton) {
            if (!FedBox(described.role) && described.role != ControlRole::FinalAmount &&
                described.role != ControlRole::Interest) {
                QCOMPARE(widget->property("text").toString(), Q(described.text));
            }
        }

        const QImage picture = built->grab().toImage();
        const int border = described.kind == ControlKind::EntryBox || described.kind == ControlKind::PushButton ? 3 : 0;
        const OwnPixels own(picture, *widget, border);
        const QColor back = Expected(described.backColour);
        const QColor text = Expected(described.textColour);
        switch (described.kind) {
        case ControlKind::Label:
        case ControlKind::EntryBox:
        case ControlKind::Frame: {
            QVERIFY2(own.Dominant() == back, qPrintable(Name(own.Dominant()) + " for " + Name(back)));
            // Every label of these windows shows some text once a plan is calculated.
            QVERIFY2(own.Has(text), qPrintable("no pixel of " + Name(text)));
            break;
        }
        case ControlKind::PushButton: {
            // Fusion shades a button's face from a lighter grey at its top down to its colour at its
            // bottom: the darkest of the face, down a column clear of the text, is that colour.
            QColor darkest(255, 255, 255);
            own.Each([&](int x, int, const QColor& c) {
                if (x == own.Area().left() + 2 && c.lightness() < darkest.lightness()) {
                    darkest = c;
                }
            });
            QVERIFY2(std::abs(darkest.red() - back.red()) <= 4 && std::abs(darkest.green() - back.green()) <= 4 &&
                         std::abs(darkest.blue() - back.blue()) <= 4,
                     qPrintable(Name(darkest) + " for " + Name(back)));
            QVERIFY2(own.Has(text), qPrintable("no pixel of " + Name(text)));
            break;
        }
        case ControlKind::Picture:
        case ControlKind::ProgressBar:
            break;
        }
        if (described.alignment) {
            const QRect ink = own.Ink(back);
            QVERIFY(!ink.isEmpty());
            const int left = ink.left() - own.Area().left();
            const int right = own.Area().right() - ink.right();
            switch (*described.alignment) {
            case TextAlignment::Left:
                QVERIFY2(left <= 6, qPrintable(QStringLiteral("%1 px before the text").arg(left)));
                break;
            case TextAlignment::Right:
                QVERIFY2(right <= 6, qPrintable(QStringLiteral("%1 px after the text").arg(right)));
                break;
            case TextAlignment::Centre:
                QVERIFY2(std::abs(left - right) <= 8,
                         qPrintable(QStringLiteral("%1 px before, %2 after").arg(left).arg(right)));
                break;
            }
            const int line = QFontMetrics(widget->font()).height();
            QVERIFY2(described.wraps ? ink.height() > line : ink.height() <= line,
                     qPrintable(QStringLiteral("ink %1 px high, lines %2 px").arg(ink.height()).arg(line)));
            if (described.kind == ControlKind::Label) {
                // Held at the top of its area whatever room is left below: the first line's ink starts
                // no lower than a capital's would, a pixel or two aside for an accent or the rounding.
                const QFontMetrics metrics(widget->font());
                const int above = ink.top() - own.Area().top();
                QVERIFY2(above <= metrics.ascent() - metrics.capHeight() + 2,
                         qPrintable(QStringLiteral("%1 px above the text, %2 below, ascent %3, capitals %4")
                                        .arg(above)
                                        .arg(own.Area().bottom() - ink.bottom())
                                        .arg(metrics.ascent())
                                        .arg(metrics.capHeight())));
            }
        }

        if (!described.namedBy.empty()) {
            // A box, a result and the progress bar are all named by their label.
            QCOMPARE(widget->accessibleName(), Q(description.Control(described.namedBy).text));
        }
        if (!described.accessibleName.empty()) {
            QCOMPARE(widget->accessibleName(), Q(described.accessibleName));
        }
        if (described.iconPointer) {
            const QCursor cursor = widget->cursor();
            // The money bag itself (compared premultiplied, where every clear pixel is alike).
            const auto format = QImage::Format_ARGB32_Premultiplied;
            QCOMPARE(cursor.pixmap().toImage().convertToFormat(format),
                     QImage(QStringLiteral(":/icons/orvelin-32.png")).convertToFormat(format));
            // Pointing with the middle of the bag's topmost row, (15, 0).
            QCOMPARE(cursor.hotSpot(), QPoint(15, 0));
        } else {
            // Its kind's own pointer (an I-beam over a box), never the icon.
            QVERIFY(widget->cursor().shape() != Qt::BitmapCursor);
        }
    }

    void entryBoxesAreSunken() {
        // Fusion draws a box's edge as a line darker than its inside, all round.
        const QImage picture = Window(QStringLiteral("Form1"))->grab().toImage();
        for (const char* name : {"Text1", "Text2", "Text3", "Text4"}) {
            auto* box = Find<QLineEdit>(QString::fromLatin1(name));
            const QRect r(box->mapTo(form_.get(), QPoint(0, 0)), box->size());
            const QPoint inside(r.left() + 3, r.bottom() - 3);
            const int light = QColor(picture.pixel(inside)).lightness();
            for (const QPoint edge : {QPoint(r.left(), r.center().y()), QPoint(r.right(), r.center().y()),
                                      QPoint(r.center().x(), r.top()), QPoint(r.center().x(), r.bottom())}) {
                const int lightness = QColor(picture.pixel(edge)).lightness();
                QVERIFY2(lightness < light - 40,
                         qPrintable(QStringLiteral("%1 edge at (%2, %3): lightness %4, inside %5")
                                        .arg(QLatin1String(name))
                                        .arg(edge.x())
                                        .arg(edge.y())
                                        .arg(lightness)
                                        .arg(light)));
            }
        }
    }

    void frameCaptionsStandOnTheEdge() {
        // The caption stands 120 twips in (8 px at 96 dots per inch) with 30 twips (2 px) of the frame's
        // colour on either side of its text, breaking the frame's line.
        const int indent = 8;
        const int padding = 2;
        QWidget* window = Window(QStringLiteral("Form1"));
        const QImage picture = window->grab().toImage();
        for (const char* name : {"Frame1", "Frame2"}) {
            auto* frame = Find<QGroupBox>(QString::fromLatin1(name));
            const ControlDescription& described = Form1Description().Control(name);
            const QPoint origin = frame->mapTo(window, QPoint(0, 0));
            const int line = origin.y() + QFontMetrics(frame->font()).height() / 2;
            const QColor back = Expected(described.backColour);
            const QColor edge(picture.pixel(origin.x() + indent - 1, line));
            QVERIFY2(edge != back,
                     qPrintable(QStringLiteral("%1: no line before its caption").arg(QLatin1String(name))));
            for (int x = 0; x < padding; ++x) {
                QCOMPARE(QColor(picture.pixel(origin.x() + indent + x, line)), back);
            }
            // The text's ink: what differs much from the frame's colour, right of where the line breaks.
            QRect ink;
            const int captionWidth = QFontMetrics(frame->font()).horizontalAdvance(frame->title());
            for (int y = origin.y(); y < line + 8; ++y) {
                for (int x = origin.x() + indent; x < origin.x() + indent + captionWidth + 2 * padding; ++x) {
                    const QColor seen(picture.pixel(x, y));
                    if (std::abs(seen.red() - back.red()) + std::abs(seen.green() - back.green()) +
                            std::abs(seen.blue() - back.blue()) >
                        120) {
                        ink |= QRect(x, y, 1, 1);
                    }
                }
            }
            QVERIFY(!ink.isEmpty());
            QVERIFY2(ink.left() >= origin.x() + indent + padding && ink.left() <= origin.x() + indent + padding + 3,
                     qPrintable(QStringLiteral("%1: caption's ink from %2 px")
                                    .arg(QLatin1String(name))
                                    .arg(ink.left() - origin.x())));
        }
    }

    void pictureAtItsOwnSizeOnTheWindowColour() {
        QWidget* window = Window(QStringLiteral("About"));
        const QImage picture = window->grab().toImage();
        auto* box = window->findChild<QLabel*>(QStringLiteral("Picture1"));
        const QPoint origin = box->mapTo(window, QPoint(0, 0));
        const QImage banknote(QStringLiteral(":/banknote.jpg"));
        QCOMPARE(banknote.size(), QSize(220, 224));
        QCOMPARE(box->size(), QSize(225, 225));
        for (int y = 0; y < box->height(); ++y) {
            for (int x = 0; x < box->width(); ++x) {
                const QColor seen(picture.pixel(origin + QPoint(x, y)));
                const QColor expected = x < banknote.width() && y < banknote.height() ? QColor(banknote.pixel(x, y))
                                                                                      : Expected(SystemColour::Window);
                if (seen != expected) {
                    QFAIL(qPrintable(
                        QStringLiteral("at (%1, %2): %3 for %4").arg(x).arg(y).arg(Name(seen), Name(expected))));
                }
            }
        }
    }

    void windowAsDescribed_data() { AddWindowRows(); }

    void windowAsDescribed() {
        QFETCH(QString, window);
        const WindowDescription& described = Described(window);
        QWidget* built = Window(window);
        QCOMPARE(built->objectName(), Q(described.name));
        QCOMPARE(built->windowTitle(), Q(described.title));
        const QSize client(TwipsToPixels(described.client.width, kBaseDpi),
                           TwipsToPixels(described.client.height, kBaseDpi));
        QCOMPARE(built->size(), client);
        if (described.position) {
            QCOMPARE(built->geometry().topLeft(), QPoint(TwipsToPixels(described.position->left, kBaseDpi),
                                                         TwipsToPixels(described.position->top, kBaseDpi)));
        }
        QCOMPARE(built->minimumSize() == client && built->maximumSize() == client, !described.resizable);
        if (described.font) {
            QCOMPARE(QFontInfo(built->font()).family(), QStringLiteral("Liberation Sans"));
            QCOMPARE(QFontInfo(built->font()).pixelSize(), PointsToPixels(described.font->points, kBaseDpi));
        }
        QCOMPARE(built->cursor().shape(), Qt::ArrowCursor);
        // The window's own background, where no control covers it.
        const QImage picture = built->grab().toImage();
        const OwnPixels own(picture, *built, 0);
        QCOMPARE(Name(own.Dominant()), Name(Expected(described.background)));
        // Nothing but the described controls, and the notice that screen readers are told results by,
        // which draws nothing.
        QStringList names;
        for (QWidget* child : built->findChildren<QWidget*>()) {
            if (!child->objectName().startsWith(QLatin1String("qt_")) && !qobject_cast<SpokenNotice*>(child)) {
                names << child->objectName();
            }
        }
        QCOMPARE(names.size(), static_cast<qsizetype>(described.controls.size()));
    }

    void tabChainInDescribedOrder_data() { AddWindowRows(); }

    void tabChainInDescribedOrder() {
        QFETCH(QString, window);
        const WindowDescription& described = Described(window);
        // The main window as it opens, the focus in its first box.
        QWidget* built = window == QLatin1String("Form1") ? form_.get() : Window(window);
        built->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(built));
        const std::vector<const ControlDescription*> order = described.TabOrder();
        QCOMPARE(QApplication::focusWidget()->objectName(), Q(described.FirstFocus()->name));
        // Once round the chain from where the focus starts, back to it.
        const auto start =
            static_cast<std::size_t>(std::find(order.begin(), order.end(), described.FirstFocus()) - order.begin());
        QVERIFY(start < order.size());
        for (std::size_t i = 1; i <= order.size(); ++i) {
            PressKey(built, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), Q(order[(start + i) % order.size()]->name));
        }
    }
};

ORVELIN_WINDOW_TEST_MAIN(WindowWalkTest)
#include "window_walk_test.moc"
