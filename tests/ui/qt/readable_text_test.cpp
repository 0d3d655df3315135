// Every text of the windows readable in the user's colours, as a person sees it: the main window with a
// plan calculated, the About window and the progress window are open when the desktop's palette changes
// to the default, a high contrast black, a high contrast white, a dark one (twice: windows as light as
// buttons, and windows darker than buttons, as on a dark desktop) or one whose colours each have three
// channels of their own; each window must take the new colours at once, keep the fixed ones, and every
// text's ink must stand out of the pixels right around it by WCAG 2's ratio: 4.5:1, or 3:1 for text of
// 18 points and more. The progress bar, half done, must be seen too, by WCAG 2.1's 3:1 for what is not
// text: its track against the window around it, its fill against its track.
#include "forms/about_description.h"
#include "forms/form1_description.h"
#include "forms/program_texts.h"
#include "forms/progress_description.h"
#include "window_fixture.h"

#include <QGroupBox>
#include <QStyle>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace {

QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// WCAG 2's relative luminance and contrast ratio, worked here from the guideline's formula.
double Luminance(const QColor& colour) {
    auto linear = [](int channel) {
        const double value = channel / 255.0;
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) + 0.0722 * linear(colour.blue());
}

double Ratio(const QColor& first, const QColor& second) {
    const double a = Luminance(first);
    const double b = Luminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

int Distance(const QColor& a, const QColor& b) {
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
}

QString Name(const QColor& colour) {
    return QStringLiteral("(%1, %2, %3)").arg(colour.red()).arg(colour.green()).arg(colour.blue());
}

// A desktop's palette: buttons, and windows unless they have a face of their own, the inside of boxes,
// every text, links and the selection.
struct Scheme {
    const char* name;
    QColor face;
    QColor base;
    QColor text;
    QColor link;
    QColor highlight;
    QColor highlightedText;
    QColor window = QColor();

    QPalette Palette() const {
        if (!face.isValid()) {
            // Fusion's own, as a desktop without a palette of its own gives it.
            return QApplication::style()->standardPalette();
        }
        const bool dark = face.lightness() < 128;
        QPalette palette(text, face, dark ? face.lighter(200) : QColor(Qt::white),
                         dark ? QColor(Qt::black) : face.darker(150), dark ? face.lighter(150) : face.darker(120), text,
                         text, base, face);
        palette.setColor(QPalette::ButtonText, text);
        palette.setColor(QPalette::Link, link);
        palette.setColor(QPalette::Highlight, highlight);
        palette.setColor(QPalette::HighlightedText, highlightedText);
        if (window.isValid()) {
            palette.setColor(QPalette::Window, window);
        }
        return palette;
    }
};

const Scheme kSchemes[] = {
    {"default", {}, {}, {}, {}, {}, {}},
    {"high contrast black", {0, 0, 0}, {0, 0, 0}, {255, 255, 255}, {128, 128, 255}, {26, 235, 255}, {0, 0, 0}},
    {"high contrast white", {255, 255, 255}, {255, 255, 255}, {0, 0, 0}, {0, 0, 159}, {55, 0, 110}, {255, 255, 255}},
    // A dim one: its grey text reaches only 4.2:1 on its faces, enough for large text alone.
    {"dark", {60, 60, 60}, {45, 45, 45}, {160, 160, 160}, {100, 160, 255}, {42, 130, 218}, {255, 255, 255}},
    // Every colour with three channels of its own, so that one read in place of another shows.
    {"coloured", {214, 228, 242}, {255, 250, 236}, {26, 38, 64}, {0, 84, 170}, {40, 110, 200}, {255, 255, 255}},
    // As a dark desktop has it, its windows darker than its buttons: #222020 and #424245.
    {"dark desktop",
     {0x42, 0x42, 0x45},
     {45, 45, 45},
     {220, 220, 220},
     {100, 160, 255},
     {42, 130, 218},
     {255, 255, 255},
     {0x22, 0x20, 0x20}},
};

const Scheme& SchemeNamed(const QString& name) {
    return *std::find_if(std::begin(kSchemes), std::end(kSchemes), [&](const Scheme& s) { return name == s.name; });
}

// The colour most of these pixels have.
QColor Mode(const QList<QColor>& pixels) {
    std::map<QRgb, int> counts;
    for (const QColor& c : pixels) {
        ++counts[c.rgb()];
    }
    const auto most = std::max_element(counts.begin(), counts.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    return most == counts.end() ? QColor() : QColor(most->first);
}

struct Measure {
    QRect ink;           // where the text's ink is, in the window
    QColor darkOrLight;  // the ink pixel that stands out most
    QColor around;       // the pixel right around the text that comes nearest to it
    double ratio = 0;
};

// The text inside `area` of the picture: its ink is every pixel that differs from its row's own colour
// (the colour most of the row has: a button's face is shaded from top to bottom, a label's is flat). The
// ink that stands out most from the colour right around the text is weighed against the own colour of
// each row of the ink and the two rows either side of it, and the nearest of those counts.
Measure MeasureText(const QImage& picture, const QRect& area) {
    Measure measure;
    std::map<int, QColor> rowColour;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        QList<QColor> row;
        for (int x = area.left(); x <= area.right(); ++x) {
            row << QColor(picture.pixel(x, y));
        }
        rowColour[y] = Mode(row);
        for (int x = area.left(); x <= area.right(); ++x) {
            if (Distance(QColor(picture.pixel(x, y)), rowColour[y]) > 24) {
                measure.ink |= QRect(x, y, 1, 1);
            }
        }
    }
    if (measure.ink.isEmpty()) {
        return measure;
    }
    const QRect ring = measure.ink.adjusted(-2, -2, 2, 2) & area;
    QList<QColor> around;
    for (int y = ring.top(); y <= ring.bottom(); ++y) {
        for (int x = ring.left(); x <= ring.right(); ++x) {
            if (!measure.ink.contains(x, y)) {
                around << QColor(picture.pixel(x, y));
            }
        }
    }
    const QColor background = Mode(around);
    double best = 0;
    for (int y = measure.ink.top(); y <= measure.ink.bottom(); ++y) {
        for (int x = measure.ink.left(); x <= measure.ink.right(); ++x) {
            const QColor seen(picture.pixel(x, y));
            if (const double r = Ratio(seen, background); r > best) {
                best = r;
                measure.darkOrLight = seen;
            }
        }
    }
    measure.ratio = best;
    measure.around = background;
    for (int y = ring.top(); y <= ring.bottom(); ++y) {
        if (const double r = Ratio(measure.darkOrLight, rowColour[y]); r < measure.ratio) {
            measure.ratio = r;
            measure.around = rowColour[y];
        }
    }
    return measure;
}

// Where a control's text is drawn, in its window: a label's whole rectangle, the inside of a box or a
// button within its edges, a frame's caption on its top edge (120 twips in, 30 twips of padding: 8 and
// 2 px at 96 dots per inch).
QRect TextArea(const ControlDescription& control, QWidget& widget) {
    const QRect rect(widget.mapTo(widget.window(), QPoint(0, 0)), widget.size());
    switch (control.kind) {
    case ControlKind::EntryBox:
    case ControlKind::PushButton:
        return rect.adjusted(3, 3, -3, -3);
    case ControlKind::Frame: {
        const QFontMetrics metrics(widget.font());
        const QString title = qobject_cast<QGroupBox*>(&widget)->title();
        return {rect.left() + 8, rect.top(), metrics.horizontalAdvance(title) + 4, metrics.height()};
    }
    default:
        return rect;
    }
}

bool HasText(ControlKind kind) {
    return kind == ControlKind::Label || kind == ControlKind::EntryBox || kind == ControlKind::PushButton ||
           kind == ControlKind::Frame;
}

// The ratios measured, for the closing table.
std::map<QString, std::map<QString, double>> measured;

}  // namespace

class ReadableTextTest : public WindowFixture {
    Q_OBJECT

    // The main window with a plan typed from the first box and calculated, its About window and a
    // progress window, all three open.
    QList<QPair<const WindowDescription*, QWidget*>> OpenWindows() {
        for (const char* figure : {"100", "12", "10", "1"}) {
            for (const char* key = figure; *key; ++key) {
                QTest::keyClick(form_->windowHandle(), *key);
            }
            PressKey(form_.get(), Qt::Key_Tab);
        }
        Click("Command1");
        if (Shown("Label7").isEmpty() || Shown("Label10").isEmpty()) {
            qFatal("no results to read");
        }
        AboutWindow* about = OpenAbout();
        // As the main window makes it for a long calculation, here with no calculation behind it; the
        // main window owns it and takes it away at the end of the test.
        auto* progress = new ProgressWindow(*form_, [] {});
        progress->SetProgress(kProgressSteps / 2);
        progress->show();
        if (!QTest::qWaitForWindowExposed(progress)) {
            qFatal("the progress window did not show");
        }
        return {{&Form1Description(), form_.get()}, {&AboutDescription(), about}, {&ProgressDescription(), progress}};
    }

    // What falls short in the open windows: a window's face (the desktop's Window colour) or a box's
    // inside (its Base) that is not the desktop's, a button nearer the window's face than the desktop's
    // Button colour, a fixed colour that changed, a text that is missing or whose ratio is below what it
    // needs. Each ratio goes into the table under `column`.
    static QStringList Unreadable(const QList<QPair<const WindowDescription*, QWidget*>>& windows,
                                  const QString& column, const QPalette& desktop) {
        const QColor face = desktop.color(QPalette::Window);
        const QColor base = desktop.color(QPalette::Base);
        const QColor button = desktop.color(QPalette::Button);
        QStringList failures;
        for (const auto& [description, window] : windows) {
            const QImage picture = window->grab().toImage();
            // The window's own face, left of its first control's top row, and each box's inside.
            const QColor seenFace(picture.pixel(2, 2));
            if (seenFace != face) {
                failures << QStringLiteral("%1: face %2 for %3").arg(window->objectName(), Name(seenFace), Name(face));
            }
            for (const ControlDescription& control : description->controls) {
                QWidget* widget = window->findChild<QWidget*>(Q(control.name));
                const QString where = Q(description->name) + "." + Q(control.name);
                if (!widget) {
                    failures << where + ": missing";
                    continue;
                }
                if (control.kind == ControlKind::EntryBox) {
                    const QRect inside = TextArea(control, *widget);
                    const QColor seen(picture.pixel(inside.left(), inside.bottom()));
                    if (seen != base) {
                        failures << QStringLiteral("%1: inside %2 for %3").arg(where, Name(seen), Name(base));
                    }
                    // Its edge, half way down its left side, 3:1 against its inside and the window around.
                    const QRect box(widget->mapTo(window, QPoint(0, 0)), widget->size());
                    const QColor edge(picture.pixel(box.left(), box.center().y()));
                    const QColor outside(picture.pixel(box.left() - 2, box.center().y()));
                    measured[where + " edge"][column] = std::min(Ratio(edge, seen), Ratio(edge, outside));
                    for (const QColor& against : {seen, outside}) {
                        if (Ratio(edge, against) < 3.0) {
                            failures << QStringLiteral("%1: edge %2 on %3, %4:1 where 3:1 is needed")
                                            .arg(where, Name(edge), Name(against))
                                            .arg(Ratio(edge, against), 0, 'f', 2);
                        }
                    }
                }
                if (control.kind == ControlKind::ProgressBar) {
                    // Down the bar's middle: the fill a quarter along, the track three quarters along, and
                    // the window two pixels above the bar, whatever edge a style draws around it.
                    const QRect bar(widget->mapTo(window, QPoint(0, 0)), widget->size());
                    const int y = bar.center().y();
                    const QColor fill(picture.pixel(bar.left() + bar.width() / 4, y));
                    const QColor track(picture.pixel(bar.left() + 3 * bar.width() / 4, y));
                    const QColor around(picture.pixel(bar.center().x(), bar.top() - 2));
                    measured[where + " track"][column] = Ratio(track, around);
                    measured[where + " fill"][column] = Ratio(fill, track);
                    for (const auto& [part, seen, against] :
                         {std::tuple{"track", track, around}, std::tuple{"fill", fill, track}}) {
                        if (Ratio(seen, against) < 3.0) {
                            failures << QStringLiteral("%1: %2 %3 on %4, %5:1 where 3:1 is needed")
                                            .arg(where, QLatin1String(part), Name(seen), Name(against))
                                            .arg(Ratio(seen, against), 0, 'f', 2);
                        }
                    }
                }
                if (control.kind == ControlKind::PushButton) {
                    // Shaded from top to bottom around the desktop's Button colour.
                    const QRect inside = TextArea(control, *widget);
                    QList<QColor> pixels;
                    for (int y = inside.top(); y <= inside.bottom(); ++y) {
                        for (int x = inside.left(); x <= inside.right(); ++x) {
                            pixels << QColor(picture.pixel(x, y));
                        }
                    }
                    const QColor seen = Mode(pixels);
                    if (Distance(seen, button) > Distance(seen, face)) {
                        failures << QStringLiteral("%1: button %2 for %3").arg(where, Name(seen), Name(button));
                    }
                }
                if (!HasText(control.kind)) {
                    continue;
                }
                const Measure m = MeasureText(picture, TextArea(control, *widget));
                // A text shrunk to fit its control (a long address) keeps the need of its described size.
                const double required = control.font && control.font->points >= 18 ? 3.0 : 4.5;
                measured[where][column] = m.ratio;
                if (m.ink.isEmpty()) {
                    failures << where + ": no text to be seen";
                } else if (m.ratio < required) {
                    failures << QStringLiteral("%1: %2 on %3, %4:1 where %5:1 is needed")
                                    .arg(where, Name(m.darkOrLight), Name(m.around))
                                    .arg(m.ratio, 0, 'f', 2)
                                    .arg(required);
                }
            }
        }
        // The fixed colours stay whatever the desktop's: the main window's peach and orange.
        QWidget* main = windows.front().second;
        const QImage picture = main->grab().toImage();
        for (const auto& [name, fixed] :
             {std::pair{"Label3", QColor(255, 224, 192)}, std::pair{"Label6", QColor(255, 192, 128)}}) {
            QWidget* label = main->findChild<QWidget*>(QString::fromLatin1(name));
            const QColor seen(picture.pixel(label->mapTo(main, QPoint(1, 1))));
            if (seen != fixed) {
                failures << QStringLiteral("Form1.%1: %2 for its fixed %3")
                                .arg(QLatin1String(name), Name(seen), Name(fixed));
            }
        }
        return failures;
    }

private slots:
    void initTestCase() {
        // The program takes the desktop's palette as it is: it sets none of its own, which would hide the
        // user's scheme and every later change of it.
        QVERIFY(!QCoreApplication::testAttribute(Qt::AA_SetPalette));
    }

    void everyTextReadable_data() {
        QTest::addColumn<QString>("scheme");
        for (const Scheme& scheme : kSchemes) {
            QTest::newRow(scheme.name) << QString::fromLatin1(scheme.name);
        }
    }

    void everyTextReadable() {
        QFETCH(QString, scheme);
        const Scheme& chosen = SchemeNamed(scheme);
        // The windows open in the desktop's own palette (whatever an earlier row left set is taken away).
        QApplication::setPalette(QPalette());
        const auto windows = OpenWindows();
        // The desktop switches while the windows are open.
        const QPalette palette = chosen.Palette();
        QApplication::setPalette(palette);
        QCoreApplication::processEvents();
        const QStringList failures = Unreadable(windows, scheme, palette);
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QStringLiteral("\n"))));
    }

    void desktopSchemeFromTheStart() {
        // Run by CTest on a desktop whose palette it gives, as a KDE desktop does; the windows open in it.
        const QByteArray face = qgetenv("ORVELIN_DESKTOP_FACE");
        const QByteArray base = qgetenv("ORVELIN_DESKTOP_BASE");
        if (face.isEmpty() || base.isEmpty()) {
            QSKIP("no desktop of known colours: ORVELIN_DESKTOP_FACE and ORVELIN_DESKTOP_BASE unset");
        }
        // The desktop's palette as the test knows it: its windows' face and the inside of its boxes; the
        // buttons' face as Qt read it.
        QPalette desktop = QApplication::palette();
        desktop.setColor(QPalette::Window, QColor(QString::fromLatin1(face)));
        desktop.setColor(QPalette::Base, QColor(QString::fromLatin1(base)));
        const QStringList failures = Unreadable(OpenWindows(), QStringLiteral("desktop"), desktop);
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QStringLiteral("\n"))));
    }

    void cleanupTestCase() {
        QString table = QStringLiteral("\ncontrast measured");
        // The schemes this run has measured, in the order they are tried.
        QStringList columns;
        for (const QString& column :
             {QStringLiteral("default"), QStringLiteral("high contrast black"), QStringLiteral("high contrast white"),
              QStringLiteral("dark"), QStringLiteral("dark desktop"), QStringLiteral("coloured"),
              QStringLiteral("desktop")}) {
            if (std::any_of(measured.begin(), measured.end(),
                            [&](const auto& text) { return text.second.count(column) > 0; })) {
                columns << column;
            }
        }
        for (const QString& column : columns) {
            table += QStringLiteral(" | ") + column;
        }
        for (const auto& [text, ratios] : measured) {
            table += QStringLiteral("\n") + text;
            for (const QString& column : columns) {
                const auto found = ratios.find(column);
                table += found == ratios.end() ? QStringLiteral(" | -")
                                               : QStringLiteral(" | %1").arg(found->second, 0, 'f', 2);
            }
        }
        qInfo("%s", qPrintable(table));
    }
};

ORVELIN_WINDOW_TEST_MAIN(ReadableTextTest)
#include "readable_text_test.moc"
