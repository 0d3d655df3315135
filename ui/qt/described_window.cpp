#include "qt/described_window.h"

#include "forms/accessible_name.h"
#include "forms/units.h"
#include "qt/font_faces.h"
#include "qt/native_text.h"
#include "qt/work_area_keeper.h"

#include <QEvent>
#include <QWindow>

namespace {

// Whether the window may have another device pixel ratio after the event: it is shown, on the screen it
// is made on, or it has moved to another screen. A window is made, on its screen, as it first shows; Qt
// tells every widget of a window that has moved to another screen with an event of its own, and from 6.6
// on of a ratio changed in place.
bool ChangesPixelRatio(const QEvent& event) {
    switch (event.type()) {
    case QEvent::Show:
    case QEvent::ScreenChangeInternal:
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    case QEvent::DevicePixelRatioChange:
#endif
        return true;
    default:
        return false;
    }
}

}  // namespace

DescribedWindow::DescribedWindow(const WindowDescription& description, QWidget* owner, Qt::WindowFlags flags)
    : QWidget(owner, flags), description_(description), controls_(description, *this) {
    setObjectName(ToQString(description.name));
    setWindowTitle(ToQString(description.title));
    setAccessibleName(ToQString(Spoken(description.title)));
    Layout(kBaseDpi);
    if (description.position) {
        // The client area's place, not the frame's, which move() would set.
        setGeometry(QRect(QPoint(TwipsToPixels(description.position->left, kBaseDpi),
                                 TwipsToPixels(description.position->top, kBaseDpi)),
                          size()));
    }
    new WorkAreaKeeper(*this, description.client.width, description.client.height, [this](int dpi) { Layout(dpi); });
}

bool DescribedWindow::MadeOnScreen(QWidget& window) {
    // Only where it has not been tried yet, as a show tries it: winId() on a window the window system
    // refused would try again, and turn every other child of its owner into a window of its own on the way.
    if (!window.windowHandle()) {
        window.winId();
    }
    return window.windowHandle() && window.windowHandle()->handle();
}

void DescribedWindow::Layout(int dpi) {
    const QSize client(TwipsToPixels(description_.client.width, dpi), TwipsToPixels(description_.client.height, dpi));
    if (description_.resizable) {
        resize(client);
    } else {
        setFixedSize(client);
    }
    if (description_.font) {
        setFont(DescribedFont(description_.font, dpi));
    }
    controls_.Layout(dpi);
}

bool DescribedWindow::event(QEvent* event) {
    // Nothing of the window is touched after QWidget::event but on a change of the scheme or an
    // activation: the window may have been deleted there, by a deferred deletion.
    const bool schemeChanged = event->type() == QEvent::ApplicationPaletteChange;
    const bool activated = event->type() == QEvent::WindowActivate;
    // Before the window is drawn for its new screen.
    if (ChangesPixelRatio(*event)) {
        controls_.FollowPixelRatio();
    }
    const bool handled = QWidget::event(event);
    if (schemeChanged) {
        // Once the window has taken the new palette in.
        controls_.FollowScheme();
    }
    if (activated) {
        OnActivated();
    }
    return handled;
}
