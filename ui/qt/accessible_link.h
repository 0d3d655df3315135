#pragma once

#include "qt/accessible_label.h"

class ClickableLabel;

// The address of the About window as screen readers know it: a link, whose one action opens it as a
// click does.
class AccessibleLink : public AccessibleLabel {
public:
    explicit AccessibleLink(ClickableLabel* label);

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
};
