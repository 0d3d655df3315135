#pragma once

#include "qt/accessible_label.h"

#include <QString>

class ClickableLabel;

// The address of the About window as screen readers know it: a link, whose one action, of the name
// given, opens it as a click does.
class AccessibleLink : public AccessibleLabel {
public:
    AccessibleLink(ClickableLabel* label, QString action);

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    QString action_;
};
