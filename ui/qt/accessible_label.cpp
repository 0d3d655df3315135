#include "qt/accessible_label.h"

#include <QLabel>

AccessibleLabel::AccessibleLabel(QLabel* label, QAccessible::Role role) : QAccessibleWidget(label, role) {}

QLabel* AccessibleLabel::label() const { return static_cast<QLabel*>(widget()); }

QString AccessibleLabel::text(QAccessible::Text kind) const {
    switch (kind) {
    case QAccessible::Name:
        // Never the caption of the frame around it, which Qt takes for a control without a name.
        return widget()->accessibleName().isEmpty() ? label()->text() : widget()->accessibleName();
    case QAccessible::Description:
        return widget()->accessibleDescription().isEmpty() ? widget()->toolTip() : widget()->accessibleDescription();
    default:
        return QAccessibleWidget::text(kind);
    }
}

void* AccessibleLabel::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

void AccessibleLabel::selection(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = 0;
}

int AccessibleLabel::selectionCount() const { return 0; }

void AccessibleLabel::addSelection(int, int) {}

void AccessibleLabel::removeSelection(int) {}

void AccessibleLabel::setSelection(int, int, int) {}

int AccessibleLabel::cursorPosition() const { return 0; }

void AccessibleLabel::setCursorPosition(int) {}

QString AccessibleLabel::text(int startOffset, int endOffset) const {
    const QString whole = label()->text();
    if (endOffset < 0 || endOffset > whole.size()) {
        endOffset = static_cast<int>(whole.size());
    }
    startOffset = qBound(0, startOffset, endOffset);
    return whole.mid(startOffset, endOffset - startOffset);
}

int AccessibleLabel::characterCount() const { return static_cast<int>(label()->text().size()); }

QRect AccessibleLabel::characterRect(int) const { return {}; }

int AccessibleLabel::offsetAtPoint(const QPoint&) const { return -1; }

void AccessibleLabel::scrollToSubstring(int, int) {}

QString AccessibleLabel::attributes(int offset, int* startOffset, int* endOffset) const {
    *startOffset = offset;
    *endOffset = offset;
    return {};
}
