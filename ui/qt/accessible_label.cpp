#include "qt/accessible_label.h"

#include <QLabel>
#include <QTextLayout>
#include <QTextOption>

namespace {

// The label's text laid out in its font as the label draws it: wrapped or not, aligned in its contents.
// Returns where the layout's top left corner is in the label. Screen readers place each character by
// it: Orca's flat review reads a line of the window from the characters it finds on it, and takes a
// label whose characters have no place for one without text.
QPointF LayOut(const QLabel& label, QTextLayout& layout) {
    QTextOption option(label.alignment());
    option.setWrapMode(label.wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
    layout.setText(label.text());
    layout.setFont(label.font());
    layout.setTextOption(option);
    const int margin = label.margin();
    const QRect room = label.contentsRect().adjusted(margin, margin, -margin, -margin);
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(room.width());
        line.setPosition({0, height});
        height += line.height();
    }
    layout.endLayout();
    qreal top = room.top();
    if (label.alignment() & Qt::AlignVCenter) {
        top += (room.height() - height) / 2;
    } else if (label.alignment() & Qt::AlignBottom) {
        top += room.height() - height;
    }
    return {static_cast<qreal>(room.left()), top};
}

}  // namespace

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

QRect AccessibleLabel::characterRect(int offset) const {
    if (offset < 0 || offset >= characterCount()) {
        return {};
    }
    QTextLayout layout;
    const QPointF origin = LayOut(*label(), layout);
    const QTextLine line = layout.lineForTextPosition(offset);
    if (!line.isValid()) {
        return {};
    }
    const qreal from = line.cursorToX(offset);
    const qreal to = line.cursorToX(offset + 1);
    const QRectF place(origin.x() + qMin(from, to), origin.y() + line.y(), qAbs(to - from), line.height());
    // In the screen's coordinates, as the interface has them.
    return {label()->mapToGlobal(place.topLeft().toPoint()), place.size().toSize()};
}

int AccessibleLabel::offsetAtPoint(const QPoint& point) const {
    QTextLayout layout;
    const QPointF at = QPointF(label()->mapFromGlobal(point)) - LayOut(*label(), layout);
    for (int index = 0; index < layout.lineCount(); ++index) {
        const QTextLine line = layout.lineAt(index);
        const qreal left = line.cursorToX(line.textStart());
        if (at.y() >= line.y() && at.y() < line.y() + line.height() && at.x() >= left &&
            at.x() < left + line.naturalTextWidth()) {
            return line.xToCursor(at.x(), QTextLine::CursorOnCharacter);
        }
    }
    return -1;
}

void AccessibleLabel::scrollToSubstring(int, int) {}

QString AccessibleLabel::attributes(int offset, int* startOffset, int* endOffset) const {
    *startOffset = offset;
    *endOffset = offset;
    return {};
}
