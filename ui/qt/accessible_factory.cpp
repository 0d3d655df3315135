#include "qt/accessible_factory.h"

#include "forms/accessible_name.h"
#include "forms/accessible_role.h"
#include "qt/accessible_label.h"
#include "qt/accessible_link.h"
#include "qt/clickable_label.h"
#include "qt/described_window.h"
#include "qt/spoken_notice.h"

#include <QAccessible>
#include <QLabel>

namespace {

QAccessible::Role ToQt(AccessibleRole role) {
    switch (role) {
    case AccessibleRole::Default:
        break;
    case AccessibleRole::Link:
        return QAccessible::Link;
    case AccessibleRole::ProgressBar:
        return QAccessible::ProgressBar;
    case AccessibleRole::Window:
        return QAccessible::Window;
    case AccessibleRole::Dialog:
        return QAccessible::Dialog;
    }
    return QAccessible::NoRole;
}

// Called for each class of the object, its own first, until one gives an interface: the program's
// windows, which Qt would make a plain "filler" panel, are told by their descriptions.
QAccessibleInterface* AccessibleFor(const QString& /*className*/, QObject* object) {
    if (!object || !object->isWidgetType()) {
        return nullptr;
    }
    auto* widget = static_cast<QWidget*>(object);
    if (auto* window = qobject_cast<DescribedWindow*>(widget)) {
        return new QAccessibleWidget(widget, ToQt(AccessibleRoleOf(window->Description())));
    }
    if (qobject_cast<SpokenNotice*>(widget)) {
        return new QAccessibleWidget(widget, QAccessible::Notification);
    }
    // Qt's progress bar is one already; a link is a label that is clicked.
    const auto role = static_cast<AccessibleRole>(widget->property(kAccessibleRoleProperty).toInt());
    if (auto* clickable = qobject_cast<ClickableLabel*>(widget); clickable && role == AccessibleRole::Link) {
        return new AccessibleLink(clickable, widget->property(kDefaultActionProperty).toString());
    }
    // A picture keeps Qt's own interface, with its image.
    if (auto* label = qobject_cast<QLabel*>(widget); label && label->pixmap().isNull()) {
        return new AccessibleLabel(label);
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
