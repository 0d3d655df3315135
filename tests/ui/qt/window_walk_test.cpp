// Both windows as built, against their description: every control of every row, then each window's
// own values and its tab chain. The description itself is checked against the tables elsewhere; here a
// value the Qt front end drops or changes fails.
#include "about_description.h"
#include "caption_frame.h"
#include "clickable_label.h"
#include "form1_description.h"
#include "units.h"
#include "window_fixture.h"

#include <QApplication>
#include <QGroupBox>

#include <map>

namespace {

QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

const WindowDescription& Described(const QString& window) {
    return window == QLatin1String("Form1") ? Form1Description() : AboutDescription();
}

QRect Pixels(const TwipsRect& rect) {
    const PixelRect pixels = ToPixels(rect, kBaseDpi);
    return {pixels.left, pixels.top, pixels.width, pixels.height};
}

// A fixed colour as it is, a system colour as the application palette has it under that name.
QColor ToQColor(const Colour& colour) {
    if (const Rgb* rgb = std::get_if<Rgb>(&colour)) {
        return {rgb->red, rgb->green, rgb->blue};
    }
    const std::map<SystemColour, QPalette::ColorRole> roles{{SystemColour::Window, QPalette::Base},
                                                            {SystemColour::WindowText, QPalette::WindowText},
                                                            {SystemColour::ButtonFace, QPalette::Button},
                                                            {SystemColour::ButtonText, QPalette::ButtonText}};
    return QApplication::palette().color(roles.at(std::get<SystemColour>(colour)));
}

const char* ExpectedClass(const ControlDescription& control) {
    switch (control.kind) {
    case ControlKind::Label:
        return control.role == ControlRole::MailAddress ? "ClickableLabel" : "QLabel";
    case ControlKind::EntryBox:
        return "QLineEdit";
    case ControlKind::PushButton:
        return "QPushButton";
    case ControlKind::Frame:
        return "CaptionFrame";
    case ControlKind::Picture:
        return "QLabel";
    case ControlKind::ProgressBar:
        return "QProgressBar";
    }
    return "";
}

Qt::Alignment Horizontal(TextAlignment alignment) {
    switch (alignment) {
    case TextAlignment::Centre:
        return Qt::AlignHCenter;
    case TextAlignment::Right:
        return Qt::AlignRight;
    case TextAlignment::Left:
        break;
    }
    return Qt::AlignLeft;
}

QString VisibleText(QWidget& widget) {
    if (auto* frame = qobject_cast<QGroupBox*>(&widget)) {
        return frame->title();
    }
    return widget.property("text").toString();
}

bool HasColour(const QImage& image, const QRect& area, const QColor& colour) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (QColor(image.pixel(x, y)) == colour) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

class WindowWalkTest : public WindowFixture {
    Q_OBJECT

    QWidget* Window(const QString& name) {
        if (name == QLatin1String("Form1")) {
            return form_.get();
        }
        AboutWindow* about = OpenAbout();
        if (!QTest::qWaitForWindowExposed(about)) {
            qFatal("the About window did not show");
        }
        return about;
    }

    static void AddWindowRows() {
        QTest::addColumn<QString>("window");
        for (const WindowDescription* description : {&Form1Description(), &AboutDescription()}) {
            QTest::newRow(description->name.data()) << Q(description->name);
        }
    }

private slots:
    void everyControlAsDescribed_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        for (const WindowDescription* description : {&Form1Description(), &AboutDescription()}) {
            for (const ControlDescription& control : description->controls) {
                QTest::addRow("%s.%s", description->name.data(), control.name.data())
                    << Q(description->name) << Q(control.name);
            }
        }
    }

    void everyControlAsDescribed() {
        QFETCH(QString, window);
        QFETCH(QString, control);
        const ControlDescription& described = Described(window).Control(control.toStdString());
        QWidget* widget = Window(window)->findChild<QWidget*>(control);
        QVERIFY(widget);
        QCOMPARE(widget->metaObject()->className(), ExpectedClass(described));
        QCOMPARE(widget->parentWidget()->objectName(), Q(described.container));
        QCOMPARE(widget->geometry(), Pixels(described.rect));
        QVERIFY(widget->isVisible());

        const QFont font = widget->font();
        if (described.font) {
            QCOMPARE(font.family(), Q(described.font->face));
            QCOMPARE(font.pixelSize(), PointsToPixels(described.font->points, kBaseDpi));
            QCOMPARE(font.weight(), described.font->bold ? QFont::Bold : QFont::Normal);
            QVERIFY(!font.italic());
            // The Windows faces are drawn with their metric twin here.
            QCOMPARE(QFontInfo(font).family(), QStringLiteral("Liberation Sans"));
        } else {
            QCOMPARE(font, widget->window()->font());
        }

        const QPalette system = QApplication::palette();
        const QPalette palette = widget->palette();
        if (described.kind == ControlKind::EntryBox || described.kind == ControlKind::PushButton) {
            for (QPalette::ColorRole role : {QPalette::Text, QPalette::Base, QPalette::ButtonText, QPalette::Button}) {
                QCOMPARE(palette.color(role), system.color(role));
            }
        } else {
            QCOMPARE(palette.color(QPalette::WindowText), ToQColor(described.textColour));
            QCOMPARE(palette.color(QPalette::Window), ToQColor(described.backColour));
            // What is on screen, not only what the palette says: the fill at an inner corner, and for a
            // frame its caption's colour in the caption strip.
            const QImage image = widget->grab().toImage();
            QCOMPARE(QColor(image.pixel(image.width() - 4, image.height() - 4)), palette.color(QPalette::Window));
            if (described.kind == ControlKind::Frame) {
                QVERIFY(HasColour(image, QRect(0, 0, image.width() / 2, QFontMetrics(font).height()),
                                  ToQColor(described.textColour)));
            }
        }

        if (described.alignment) {
            QCOMPARE(Qt::Alignment(widget->property("alignment").toInt()) & Qt::AlignHorizontal_Mask,
                     Horizontal(*described.alignment));
        }
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            QCOMPARE(label->wordWrap(), described.wraps);
        }
        if (described.kind == ControlKind::Picture) {
            QVERIFY(!qobject_cast<QLabel*>(widget)->pixmap().isNull());
        } else {
            QCOMPARE(VisibleText(*widget), Q(described.text));
        }
        QCOMPARE(widget->focusPolicy(), TakesFocus(described.kind) ? Qt::StrongFocus : Qt::NoFocus);

        if (!described.namedBy.empty()) {
            const QString label = Q(Described(window).Control(described.namedBy).text);
            QCOMPARE(
                described.kind == ControlKind::EntryBox ? widget->accessibleName() : widget->accessibleDescription(),
                label);
        }
        if (!described.accessibleName.empty()) {
            QCOMPARE(widget->accessibleName(), Q(described.accessibleName));
        }
        if (described.iconPointer) {
            const QCursor cursor = widget->cursor();
            QCOMPARE(cursor.shape(), Qt::BitmapCursor);
            QCOMPARE(cursor.pixmap().size(), QSize(32, 32));
            QCOMPARE(cursor.hotSpot(), QPoint(kIconPointerHotspotX, kIconPointerHotspotY));
        } else {
            // Its kind's own pointer (an I-beam over a box), never the icon.
            QVERIFY(widget->cursor().shape() != Qt::BitmapCursor);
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
            QCOMPARE(built->font().family(), Q(described.font->face));
            QCOMPARE(built->font().pixelSize(), PointsToPixels(described.font->points, kBaseDpi));
        }
        QCOMPARE(built->cursor().shape(), Qt::ArrowCursor);
        // Nothing but the described controls.
        QStringList names;
        for (QWidget* child : built->findChildren<QWidget*>()) {
            if (!child->objectName().startsWith(QLatin1String("qt_"))) {
                names << child->objectName();
            }
        }
        QCOMPARE(names.size(), static_cast<qsizetype>(described.controls.size()));
    }

    void tabChainInDescribedOrder_data() { AddWindowRows(); }

    void tabChainInDescribedOrder() {
        QFETCH(QString, window);
        const WindowDescription& described = Described(window);
        QWidget* built = Window(window);
        built->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(built));
        const std::vector<const ControlDescription*> order = described.TabOrder();
        QCOMPARE(QApplication::focusWidget()->objectName(), Q(described.FirstFocus()->name));
        // Once round the chain and back to its start.
        for (std::size_t i = 1; i <= order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), Q(order[i % order.size()]->name));
        }
    }
};

ORVELIN_WINDOW_TEST_MAIN(WindowWalkTest)
#include "window_walk_test.moc"
