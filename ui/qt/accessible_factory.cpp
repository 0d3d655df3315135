#include "qt/accessible_factory.h"

#include "qt/accessible_label.h"
#include "qt/accessible_link.h"
#include "qt/clickable_label.h"

#include <QAccessible>
#include <QLabel>

namespace {

// Called for each class of the object, its own first: the windows are known by their own classes,
// which Qt would make a plain "filler" panel.
QAccessibleInterface* AccessibleFor(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType()) {
        return nullptr;
    }
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("Form1Window")) {
        return new QAccessibleWidget(widget, QAccessible::Window);
    }
    if (className == QLatin1String("AboutWindow") || className == QLatin1String("ProgressWindow")) {
        return new QAccessibleWidget(widget, QAccessible::Dialog);
    }
    if (className == QLatin1String("SpokenNotice")) {
        return new QAccessibleWidget(widget, QAccessible::Notification);
    }
    if (className == QLatin1String("ClickableLabel")) {
        return new AccessibleLink(static_cast<ClickableLabel*>(widget));
    }
    // A picture keeps Qt's own interface, with its image.
    if (className == QLatin1String("QLabel") && static_cast<QLabel*>(widget)->pixmap().isNull()) {
        return new AccessibleLabel(static_cast<QLabel*>(widget));
    }
    return nullptr;
}

}  // namespace

void InstallAccessibleFactory() {
    static const bool installed = [] {
        QAccessible::installFactory(&AccessibleFor);
        return true;
    }();
    static_cast<void>(installed);
}
