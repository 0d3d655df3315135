/*
 * Makes the platform's objects for Qt: one screen, announced in initialize() and withdrawn in the
 * destructor, and a platform window and a backing store on request for a QWindow. The refusal
 * happens in createPlatformWindow, which reads the list of names afresh at each call and answers
 * null for a window on it.
 */
#include "refusing_integration.h"

#include "refusing_backing_store.h"
#include "refusing_log.h"
#include "refusing_screen.h"
#include "refusing_window.h"

#include <QtGui/private/qgenericunixeventdispatcher_p.h>
#include <QtGui/private/qgenericunixfontdatabase_p.h>
#include <qpa/qwindowsysteminterface.h>
#include <QWindow>

namespace {

// Names match whole and in the same letter case, with spaces around commas kept as part of them.
// Empty parts are dropped, so that an unset variable refuses nothing and a window without an
// object name is matched by "*" alone.
bool Refused(const QWindow& window) {
    const QStringList names = qEnvironmentVariable("ORVELIN_REFUSED_WINDOWS").split(u',', Qt::SkipEmptyParts);
    return names.contains(QStringLiteral("*")) || names.contains(window.objectName());
}

}  // namespace

RefusingIntegration::RefusingIntegration() : fonts_(std::make_unique<QGenericUnixFontDatabase>()) {}

RefusingIntegration::~RefusingIntegration() {
    // Still null if initialize() never ran: then there is no screen to withdraw.
    if (screen_) {
        QWindowSystemInterface::handleScreenRemoved(screen_);
    }
}

void RefusingIntegration::initialize() {
    screen_ = new RefusingScreen();
    QWindowSystemInterface::handleScreenAdded(screen_);
}

bool RefusingIntegration::hasCapability(Capability capability) const {
    switch (capability) {
    case ThreadedPixmaps:
    case MultipleWindows:
    case NonFullScreenWindows:
    case WindowActivation:
        return true;
    case OpenGL:
    case ThreadedOpenGL:
    case RhiBasedRendering:
        return false;
    default:
        return QPlatformIntegration::hasCapability(capability);
    }
}

QPlatformWindow* RefusingIntegration::createPlatformWindow(QWindow* window) const {
    if (Refused(*window)) {
        qCWarning(RefusingLog).noquote() << "refused" << Described(*window);
        return nullptr;
    }
    return new RefusingWindow(window);
}

QPlatformBackingStore* RefusingIntegration::createPlatformBackingStore(QWindow* window) const {
    return new RefusingBackingStore(window);
}

QAbstractEventDispatcher* RefusingIntegration::createEventDispatcher() const { return createUnixEventDispatcher(); }

QPlatformFontDatabase* RefusingIntegration::fontDatabase() const { return fonts_.get(); }
