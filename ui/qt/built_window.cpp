#include "qt/built_window.h"

#include "forms/accessible_name.h"
#include "forms/progress_description.h"
#include "forms/readable_colours.h"
#include "forms/units.h"
#include "qt/accessible_factory.h"
#include "qt/caption_frame.h"
#include "qt/clickable_label.h"
#include "qt/entry_box.h"
#include "qt/fitted_text.h"
#include "qt/font_faces.h"
#include "qt/native_text.h"
#include "qt/program_pictures.h"
#include "qt/progress_bar.h"
#include "qt/push_button.h"
#include "qt/system_scheme.h"
#include "qt/toolkit_types.h"
#include "qt/work_area_keeper.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWindow>

#include <limits>
#include <map>
#include <utility>

namespace {

// The rendering for the screen's pixel ratio times the layout's own scale, marked with the screen's ratio
// alone: drawn at the layout's size, one of its pixels to each of the screen's, however small the layout
// had to be made for the window to fit.
QPixmap PictureFor(const QLabel& label, std::string_view file, int dpi) {
    const qreal ratio = label.devicePixelRatioF();
    QPixmap picture = LoadPicture(file, ratio * dpi / kBaseDpi);
    picture.setDevicePixelRatio(ratio);
    return picture;
}

Qt::Alignment ToQt(std::optional<TextAlignment> alignment) {
    switch (alignment.value_or(TextAlignment::Left)) {
    case TextAlignment::Centre:
        return Qt::AlignHCenter;
    case TextAlignment::Right:
        return Qt::AlignRight;
    case TextAlignment::Left:
        break;
    }
    return Qt::AlignLeft;
}

// The style draws a button's face from its palette's Button colour but not flat in it: Fusion lightens a
// dark face, shades it from lighter at the top down, and again when the pointer is over it or it is held
// down. Of the face's colours as drawn in each of those states, down its middle, the one that comes
// nearest to `text`.
Rgb NearestDrawnFace(QPushButton& button, Rgb text) {
    Rgb nearest = ToRgb(button.palette().color(QPalette::Button));
    double lowest = ContrastRatio(text, nearest);
    for (const QStyle::State state : {QStyle::State_None, QStyle::State_MouseOver, QStyle::State_Sunken}) {
        QStyleOptionButton option;
        option.initFrom(&button);
        option.state |= state;
        QImage face(button.size(), QImage::Format_RGB32);
        face.fill(Qt::black);
        QPainter painter(&face);
        button.style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, &button);
        painter.end();
        // Clear of its edges, where the text stands.
        for (int y = 3; y < face.height() - 3; ++y) {
            const Rgb seen = ToRgb(QColor(face.pixel(face.width() / 2, y)));
            if (const double ratio = ContrastRatio(text, seen); ratio < lowest) {
                lowest = ratio;
                nearest = seen;
            }
        }
    }
    return nearest;
}

// Each control carries a palette of its own, so that a frame's caption colour never reaches the text of
// the controls inside it, and fills its own background. `around` is the colour the control stands on.
void SetControlColours(QWidget& widget, const ControlDescription& control, const ColourScheme& scheme, Rgb around) {
    const ResolvedColours colours = ResolveColours(control, scheme);
    const QColor text = ToQColor(colours.text);
    const QColor back = ToQColor(colours.back);
    // Built afresh from the application's palette each time, so that what a control does not colour
    // itself (edges, selection) follows the scheme too.
    QPalette palette = QApplication::palette();
    switch (control.kind) {
    case ControlKind::Label:
    case ControlKind::Frame:
    case ControlKind::Picture:
        palette.setColor(QPalette::WindowText, text);
        palette.setColor(QPalette::Window, back);
        widget.setAutoFillBackground(true);
        break;
    case ControlKind::EntryBox:
        palette.setColor(QPalette::Text, text);
        palette.setColor(QPalette::Base, back);
        // From the outline Fusion draws, the window's colour darkened.
        static_cast<EntryBox&>(widget).SetEdge(
            ToQColor(ResolveEdge(ToRgb(palette.color(QPalette::Window).darker(140)), colours.back, around)));
        break;
    case ControlKind::PushButton: {
        palette.setColor(QPalette::Button, back);
        widget.setPalette(palette);
        // Readable on the face as it is drawn, not only on the flat colour it is drawn from.
        const Rgb face = NearestDrawnFace(static_cast<QPushButton&>(widget), colours.text);
        palette.setColor(QPalette::ButtonText,
                         ToQColor(ReadableOn(colours.text, face, RequiredContrast(control.font))));
        break;
    }
    case ControlKind::ProgressBar: {
        // From the colours the desktop's style draws a bar in.
        const ProgressColours bar = ResolveProgressColours(ToRgb(palette.color(QPalette::Base)),
                                                           ToRgb(palette.color(QPalette::Highlight)), around);
        palette.setColor(QPalette::Base, ToQColor(bar.track));
        palette.setColor(QPalette::Highlight, ToQColor(bar.fill));
        break;
    }
    }
    widget.setPalette(palette);
}

void ShowText(QWidget& widget, const ControlDescription& control, const QString& text, int dpi) {
    auto& label = static_cast<QLabel&>(widget);
    if (control.shrinksToFit) {
        SetFittedText(label, text, DescribedFont(control.font, dpi));
    } else {
        label.setText(text);
    }
}

QWidget* Create(const ControlDescription& control, QWidget* parent) {
    switch (control.kind) {
    case ControlKind::Label: {
        auto* label = IsClicked(control) ? new ClickableLabel(parent) : new QLabel(parent);
        // Labels hold their text at the top of their area.
        label->setAlignment(ToQt(control.alignment) | Qt::AlignTop);
        label->setWordWrap(control.wraps);
        return label;
    }
    case ControlKind::EntryBox: {
        auto* box = new EntryBox(parent);
        box->setAlignment(ToQt(control.alignment));
        // Any length is accepted, not only Qt's default of 32767 characters.
        box->setMaxLength(std::numeric_limits<int>::max());
        return box;
    }
    case ControlKind::PushButton:
        // Enter and Space press the one with the focus, from the moment the window shows, and never
        // another: Qt makes a button a default one only in a QDialog, and no window here is one.
        return new PushButton(ToQString(control.text), parent);
    case ControlKind::Frame:
        return new CaptionFrame(ToQString(control.text), parent);
    case ControlKind::ProgressBar: {
        auto* bar = new ProgressBar(parent);
        bar->setRange(0, kProgressSteps);
        bar->setTextVisible(false);
        return bar;
    }
    case ControlKind::Picture: {
        auto* picture = new QLabel(parent);
        picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // Decoded as the window is built: the About window's picture waits until that window opens.
        // Screen readers take it for a picture from then on.
        picture->setPixmap(PictureFor(*picture, control.text, kBaseDpi));
        return picture;
    }
    }
    return nullptr;
}

}  // namespace

BuiltWindow::BuiltWindow(const WindowDescription& description, QWidget& window)
    : description_(description), window_(window) {
    InstallAccessibleFactory();
    std::map<std::string_view, QWidget*> byName{{description.name, &window}};
    for (const ControlDescription* control : description.CreationOrder()) {
        QWidget* widget = Create(*control, byName.at(control->container));
        // Before any change is told to screen readers, which makes the control's interface.
        widget->setProperty(kAccessibleRoleProperty, static_cast<int>(AccessibleRoleOf(*control)));
        widget->setProperty(kDefaultActionProperty, ToQString(DefaultActionOf(*control)));
        widget->setObjectName(ToQString(control->name));
        widget->setFocusPolicy(TakesFocus(*control) ? Qt::StrongFocus : Qt::NoFocus);
        if (control->kind == ControlKind::Label) {
            // Fitted to its place by the layout below.
            static_cast<QLabel*>(widget)->setText(ToQString(control->text));
        }
        // A result is named by its label and says its figure as its text; a box by its label.
        widget->setAccessibleName(ToQString(AccessibleName(description, *control)));
        if (control->iconPointer) {
            widget->setCursor(MakeIconPointer());
        }
        byName[control->name] = widget;
        controls_.emplace_back(control, widget);
    }
    Layout(kBaseDpi);
    UseScheme(ReadSystemScheme());

    const std::vector<const ControlDescription*> order = description.TabOrder();
    for (std::size_t i = 1; i < order.size(); ++i) {
        QWidget::setTabOrder(byName.at(order[i - 1]->name), byName.at(order[i]->name));
    }
    if (const ControlDescription* first = description.FirstFocus()) {
        byName.at(first->name)->setFocus();
    }
}

void BuiltWindow::Layout(int dpi) {
    const int before = std::exchange(dpi_, dpi);
    for (const auto& [control, widget] : controls_) {
        widget->setGeometry(ToQRect(ToPixels(control->rect, dpi)));
        if (control->font) {
            widget->setFont(DescribedFont(control->font, dpi));
        }
        switch (control->kind) {
        case ControlKind::Label:
            // Its text fitted again at the new size.
            ShowText(*widget, *control, static_cast<QLabel*>(widget)->text(), dpi);
            break;
        case ControlKind::Picture:
            if (dpi != before) {
                // Drawn at the layout's scale with the rest of the window.
                auto* picture = static_cast<QLabel*>(widget);
                picture->setPixmap(PictureFor(*picture, control->text, dpi));
            }
            break;
        case ControlKind::Frame:
            static_cast<CaptionFrame*>(widget)->SetLayoutDpi(dpi);
            break;
        default:
            break;
        }
    }
}

void BuiltWindow::FollowScheme() { UseScheme(ReadSystemScheme()); }

void BuiltWindow::FollowPixelRatio() {
    for (const auto& [control, widget] : controls_) {
        if (control->kind != ControlKind::Picture) {
            continue;
        }
        auto* picture = static_cast<QLabel*>(widget);
        const qreal ratio = picture->devicePixelRatioF();
        if (picture->pixmap().devicePixelRatio() != ratio) {
            picture->setPixmap(PictureFor(*picture, control->text, dpi_));
        }
    }
}

void BuiltWindow::UseScheme(const ColourScheme& scheme) {
    QPalette background = QApplication::palette();
    background.setColor(QPalette::Window, ToQColor(ResolveBackground(description_, scheme)));
    window_.setPalette(background);
    const Rgb window = ResolveBackground(description_, scheme);
    for (const auto& [control, widget] : controls_) {
        // What stands around a control: its frame's inside, or the window.
        const ControlDescription* container =
            control->container == description_.name ? nullptr : &description_.Control(control->container);
        SetControlColours(*widget, *control, scheme, container ? ResolveColours(*container, scheme).back : window);
    }
}

QWidget* BuiltWindow::WithRole(ControlRole role) const {
    for (const auto& [control, widget] : controls_) {
        if (control->role == role) {
            return widget;
        }
    }
    return nullptr;
}

void BuiltWindow::ShowFocusAsOpened(QWidget& window, bool byPointer) {
    if (byPointer) {
        return;
    }
    // What a focus change by the keyboard sets, and the style draws the focus from.
    window.setAttribute(Qt::WA_KeyboardFocusChange);
    if (QWidget* focus = window.focusWidget()) {
        focus->update();
    }
}

void BuiltWindow::SetText(QWidget& control, const QString& text) {
    for (const auto& [described, widget] : controls_) {
        if (widget != &control) {
            continue;
        }
        switch (described->kind) {
        case ControlKind::EntryBox:
            // Its textChanged comes, as typing's does, only when the text is another.
            static_cast<QLineEdit&>(control).setText(text);
            break;
        case ControlKind::PushButton:
            static_cast<QPushButton&>(control).setText(text);
            break;
        case ControlKind::Frame:
            static_cast<CaptionFrame&>(control).setTitle(text);
            break;
        case ControlKind::Label:
            ShowText(control, *described, text, dpi_);
            break;
        case ControlKind::ProgressBar:
        case ControlKind::Picture:
            // Neither shows a text.
            break;
        }
        return;
    }
}
