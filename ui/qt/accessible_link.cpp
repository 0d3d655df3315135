#include "qt/accessible_link.h"

#include "qt/clickable_label.h"

#include <utility>

AccessibleLink::AccessibleLink(ClickableLabel* label, QString action)
    : AccessibleLabel(label, QAccessible::Link), action_(std::move(action)) {}

QStringList AccessibleLink::actionNames() const { return {action_}; }

void AccessibleLink::doAction(const QString& actionName) {
    if (actionName == action_) {
        emit static_cast<ClickableLabel*>(widget())->clicked();
    }
}
