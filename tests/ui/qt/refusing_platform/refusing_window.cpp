/*
 * Plays the window system's part for one window, reporting each change to Qt through
 * QWindowSystemInterface. Showing a top-level window exposes it, then activates it unless it is a
 * tooltip or popup, then logs its texts and may schedule a key press. Hiding sends an empty expose
 * and passes the activation on if the window had the focus.
 */
#include "refusing_window.h"

#include "refusing_log.h"

#include <qpa/qwindowsysteminterface.h>
#include <QAccessible>
#include <QGuiApplication>
#include <QKeySequence>
#include <QPointer>
#include <QTimer>
#include <QWindow>

namespace {

// The texts and buttons of an accessible object and of everything inside it, in their order.
void AddShownTexts(QAccessibleInterface* object, QStringList& shown) {
    // The walk stops at an invisible object, so that nothing inside it is logged either.
    if (!object || object->state().invisible) {
        return;
    }
    const QString name = object->text(QAccessible::Name);
    if (!name.isEmpty() && object->role() == QAccessible::StaticText) {
        shown << QStringLiteral("text \"%1\"").arg(name);
    } else if (!name.isEmpty() && object->role() == QAccessible::PushButton) {
        shown << QStringLiteral("button \"%1\"").arg(name);
    }
    for (int i = 0; i < object->childCount(); ++i) {
        AddShownTexts(object->child(i), shown);
    }
}

// Counts up from 1, so that no window gets 0 and no two share an id.
WId NextId() {
    static WId last = 0;
    return ++last;
}

}  // namespace

RefusingWindow::RefusingWindow(QWindow* window) : QPlatformWindow(window), id_(NextId()) {}

void RefusingWindow::setGeometry(const QRect& rect) {
    QPlatformWindow::setGeometry(rect);
    // Qt learns of the granted geometry from this report; here it is the requested rectangle,
    // unchanged.
    QWindowSystemInterface::handleGeometryChange(window(), rect);
}

void RefusingWindow::setVisible(bool visible) {
    if (visible) {
        // The region is in the window's own coordinates, hence the origin (0, 0). The empty region
        // sent on hiding tells Qt that the window is no longer exposed.
        QWindowSystemInterface::handleExposeEvent(window(), QRect(QPoint(), geometry().size()));
        // A control with a window of its own is part of its top-level window, which takes the keyboard.
        if (window()->isTopLevel()) {
            // A tooltip or popup is not activated, so that the window it appears over keeps the
            // focus.
            if (window()->type() != Qt::ToolTip && window()->type() != Qt::Popup) {
                requestActivateWindow();
            }
            Shown();
        }
        return;
    }
    QWindowSystemInterface::handleExposeEvent(window(), QRegion());
    // Hiding a window without the focus leaves the focus where it is. With no transient parent the
    // call passes null, and no window is active.
    if (QGuiApplication::focusWindow() == window()) {
        QWindowSystemInterface::handleWindowActivated(window()->transientParent(), Qt::ActiveWindowFocusReason);
    }
}

void RefusingWindow::requestActivateWindow() {
    QWindowSystemInterface::handleWindowActivated(window(), Qt::ActiveWindowFocusReason);
}

void RefusingWindow::Shown() {
    QStringList shown;
    AddShownTexts(window()->accessibleRoot(), shown);
    qCInfo(RefusingLog).noquote() << "shown" << Described(*window()) << shown.join(QLatin1Char(' '));
    const QString keyName = qEnvironmentVariable("ORVELIN_KEY_FOR_SHOWN_WINDOWS");
    if (keyName.isEmpty()) {
        return;
    }
    const QKeySequence sequence = QKeySequence::fromString(keyName, QKeySequence::PortableText);
    if (sequence.isEmpty()) {
        qCWarning(RefusingLog).noquote() << "no key named" << keyName;
        return;
    }
    // Only the first combination of the sequence is pressed: "Ctrl+A, B" gives Ctrl+A alone.
    const QKeyCombination key = sequence[0];
    // Long enough for the window's own event loop to have started, as a person reads before pressing.
    QTimer::singleShot(200, window(), [window = QPointer<QWindow>(window()), key, keyName] {
        // A window hidden again within the 200 ms gets no key.
        if (!window || !window->isVisible()) {
            return;
        }
        qCInfo(RefusingLog).noquote() << "pressed" << keyName << "in" << Described(*window);
        QWindowSystemInterface::handleKeyEvent(window, QEvent::KeyPress, key.key(), key.keyboardModifiers());
        QWindowSystemInterface::handleKeyEvent(window, QEvent::KeyRelease, key.key(), key.keyboardModifiers());
    });
}
