#include "qt/accessible_factory.h"

#include "forms/accessible_role.h"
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
    // Qt's progress bar is one already; a link is a label that is clicked.
    auto* clickable = qobject_cast<ClickableLabel*>(widget);
    if (clickable && className == QLatin1String("ClickableLabel") &&
        widget->property(kAccessibleRoleProperty).toInt() == static_cast<int>(AccessibleRole::Link)) {
        return new AccessibleLink(clickable, widget->property(kDefaultActionProperty).toString());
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
