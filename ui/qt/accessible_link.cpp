#include "qt/accessible_link.h"

#include "qt/clickable_label.h"

AccessibleLink::AccessibleLink(ClickableLabel* label) : AccessibleLabel(label, QAccessible::Link) {}

QStringList AccessibleLink::actionNames() const { return {QAccessibleActionInterface::pressAction()}; }

void AccessibleLink::doAction(const QString& actionName) {
    if (actionName == QAccessibleActionInterface::pressAction()) {
        emit static_cast<ClickableLabel*>(widget())->clicked();
    }
}
