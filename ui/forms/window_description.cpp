#include "forms/window_description.h"

#include <algorithm>
#include <cstdlib>

const ControlDescription& WindowDescription::Control(std::string_view controlName) const {
    for (const ControlDescription& control : controls) {
        if (control.name == controlName) {
            return control;
        }
    }
    std::abort();
}

const ControlDescription* WindowDescription::WithRole(ControlRole role) const {
    for (const ControlDescription& control : controls) {
        if (control.role == role) {
            return &control;
        }
    }
    return nullptr;
}

TwipsRect WindowDescription::InClientArea(const ControlDescription& control) const {
    TwipsRect rect = control.rect;
    for (std::string_view container = control.container; container != name;) {
        const ControlDescription& frame = Control(container);
        rect.left += frame.rect.left;
        rect.top += frame.rect.top;
        container = frame.container;
    }
    return rect;
}

std::vector<const ControlDescription*> WindowDescription::TabOrder() const {
    std::vector<const ControlDescription*> order;
    for (const ControlDescription& control : controls) {
        if (TakesFocus(control)) {
            order.push_back(&control);
        }
    }
    std::stable_sort(order.begin(), order.end(), [](const ControlDescription* a, const ControlDescription* b) {
        return a->tabIndex < b->tabIndex;
    });
    return order;
}

const ControlDescription* WindowDescription::FirstFocus() const {
    if (!firstFocus.empty()) {
        return &Control(firstFocus);
    }
    const std::vector<const ControlDescription*> order = TabOrder();
    return order.empty() ? nullptr : order.front();
}
