#include "built_window.h"

#include "about_description.h"
#include "accessible_factory.h"
#include "accessible_name.h"
#include "caption_frame.h"
#include "clickable_label.h"
#include "fitted_text.h"
#include "font_faces.h"
#include "native_text.h"
#include "program_resources.h"
#include "program_texts.h"
#include "units.h"

#include <QApplication>
#include <QCursor>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include <limits>
#include <map>

namespace {

QRect ToQRect(const PixelRect& rect) { return {rect.left, rect.top, rect.width, rect.height}; }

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

// A system colour is the application palette's colour of that name: the inside of entry boxes and
// pictures is the palette's Base, which Fusion keeps white, not its grey Window.
QColor ToQColor(const Colour& colour) {
    if (const Rgb* rgb = std::get_if<Rgb>(&colour)) {
        return {rgb->red, rgb->green, rgb->blue};
    }
    const QPalette palette = QApplication::palette();
    switch (std::get<SystemColour>(colour)) {
    case SystemColour::Window:
        return palette.color(QPalette::Base);
    case SystemColour::WindowText:
        return palette.color(QPalette::WindowText);
    case SystemColour::ButtonFace:
        return palette.color(QPalette::Button);
    case SystemColour::ButtonText:
        return palette.color(QPalette::ButtonText);
    case SystemColour::HotLight:
        return palette.color(QPalette::Link);
    }
    return {};
}

// Each control carries a whole palette of its own, so that a frame's caption colour never reaches the
// text of the controls inside it, and fills its own background.
void SetColours(QWidget& widget, const ControlDescription& control) {
    QPalette palette = QApplication::palette();
    switch (control.kind) {
    case ControlKind::Label:
    case ControlKind::Frame:
    case ControlKind::Picture:
        palette.setColor(QPalette::WindowText, ToQColor(control.textColour));
        palette.setColor(QPalette::Window, ToQColor(control.backColour));
        widget.setAutoFillBackground(true);
        break;
    case ControlKind::EntryBox:
        palette.setColor(QPalette::Text, ToQColor(control.textColour));
        palette.setColor(QPalette::Base, ToQColor(control.backColour));
        break;
    case ControlKind::PushButton:
        palette.setColor(QPalette::ButtonText, ToQColor(control.textColour));
        palette.setColor(QPalette::Button, ToQColor(control.backColour));
        break;
    case ControlKind::ProgressBar:
        break;
    }
    widget.setPalette(palette);
}

QWidget* Create(const ControlDescription& control, QWidget* parent) {
    switch (control.kind) {
    case ControlKind::Label: {
        auto* label = control.role == ControlRole::MailAddress ? new ClickableLabel(parent) : new QLabel(parent);
        // Labels hold their text at the top of their area.
        label->setAlignment(ToQt(control.alignment) | Qt::AlignTop);
        label->setWordWrap(control.wraps);
        return label;
    }
    case ControlKind::EntryBox: {
        auto* box = new QLineEdit(parent);
        box->setAlignment(ToQt(control.alignment));
        // Any length is accepted, not only Qt's default of 32767 characters.
        box->setMaxLength(std::numeric_limits<int>::max());
        return box;
    }
    case ControlKind::PushButton: {
        auto* button = new QPushButton(ToQString(control.text), parent);
        // No button is a default button, in a dialog or not: Enter never presses one, Space presses the
        // one with the focus, from the moment the window shows.
        button->setAutoDefault(false);
        button->setDefault(false);
        return button;
    }
    case ControlKind::Frame:
        return new CaptionFrame(ToQString(control.text), parent);
    case ControlKind::ProgressBar: {
        auto* bar = new QProgressBar(parent);
        bar->setRange(0, kProgressSteps);
        bar->setTextVisible(false);
        return bar;
    }
    case ControlKind::Picture: {
        auto* picture = new QLabel(parent);
        picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // Decoded as the window is built: the About window's picture waits until that window opens.
        const QString file = ToQString(control.text);
        picture->setPixmap(LoadPicture(QStringLiteral(":/") + file, QFileInfo(file).suffix().toLower().toLatin1()));
        return picture;
    }
    }
    return nullptr;
}

}  // namespace

BuiltWindow::BuiltWindow(const WindowDescription& description, QWidget& window) {
    window.setObjectName(ToQString(description.name));
    window.setWindowTitle(ToQString(description.title));
    InstallAccessibleFactory();
    window.setAccessibleName(ToQString(Spoken(description.title)));
    const QSize client(TwipsToPixels(description.client.width, kBaseDpi),
                       TwipsToPixels(description.client.height, kBaseDpi));
    if (description.position) {
        window.setGeometry(QRect(QPoint(TwipsToPixels(description.position->left, kBaseDpi),
                                        TwipsToPixels(description.position->top, kBaseDpi)),
                                 client));
    } else {
        window.resize(client);
    }
    if (!description.resizable) {
        window.setFixedSize(client);
    }
    if (description.font) {
        window.setFont(ToQFont(description.font));
    }
    QPalette background = window.palette();
    background.setColor(QPalette::Window, ToQColor(description.background));
    window.setPalette(background);

    std::map<std::string_view, QWidget*> byName{{description.name, &window}};
    for (const ControlDescription& control : description.controls) {
        QWidget* widget = Create(control, byName.at(control.container));
        widget->setObjectName(ToQString(control.name));
        widget->setGeometry(ToQRect(ToPixels(control.rect, kBaseDpi)));
        if (control.font) {
            widget->setFont(ToQFont(control.font));
        }
        SetColours(*widget, control);
        widget->setFocusPolicy(TakesFocus(control.kind) ? Qt::StrongFocus : Qt::NoFocus);
        if (control.kind == ControlKind::Label) {
            SetText(*widget, control, ToQString(control.text));
        }
        // A result is named by its label and says its figure as its text; a box by its label.
        widget->setAccessibleName(ToQString(AccessibleName(description, control)));
        if (control.iconPointer) {
            widget->setCursor(QCursor(LoadPicture(QStringLiteral(":/icons/orvelin-32.png"), "PNG"),
                                      kIconPointerHotspotX, kIconPointerHotspotY));
        }
        byName[control.name] = widget;
        controls_.emplace_back(&control, widget);
    }

    const std::vector<const ControlDescription*> order = description.TabOrder();
    for (std::size_t i = 1; i < order.size(); ++i) {
        QWidget::setTabOrder(byName.at(order[i - 1]->name), byName.at(order[i]->name));
    }
    if (const ControlDescription* first = description.FirstFocus()) {
        byName.at(first->name)->setFocus();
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

QFont BuiltWindow::ToQFont(const std::optional<FontSpec>& described) {
    if (!described) {
        return QApplication::font();
    }
    QFont font(PlatformFace(described->face));
    // Set in pixels at the layout's own dots per inch, so that text keeps its proportion to the controls
    // whatever the screen reports; Qt scales both alike.
    font.setPixelSize(PointsToPixels(described->points, kBaseDpi));
    font.setBold(described->bold);
    return font;
}

void BuiltWindow::SetText(QWidget& widget, const ControlDescription& control, const QString& text) {
    auto& label = static_cast<QLabel&>(widget);
    if (control.shrinksToFit) {
        SetFittedText(label, text, ToQFont(control.font));
    } else {
        label.setText(text);
    }
}
