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

std::vector<const ControlDescription*> WindowDescription::CreationOrder() const {
    std::vector<const ControlDescription*> order;
    for (const ControlDescription& control : controls) {
        order.push_back(&control);
    }
    std::stable_sort(order.begin(), order.end(), [](const ControlDescription* a, const ControlDescription* b) {
        return a->tabIndex < b->tabIndex;
    });
    return order;
}

std::vector<const ControlDescription*> WindowDescription::TabOrder() const {
    std::vector<const ControlDescription*> order = CreationOrder();
    std::erase_if(order, [](const ControlDescription* control) { return !TakesFocus(*control); });
    return order;
}

const ControlDescription* WindowDescription::FirstFocus() const {
    if (!firstFocus.empty()) {
        return &Control(firstFocus);
    }
    const std::vector<const ControlDescription*> order = TabOrder();
    return order.empty() ? nullptr : order.front();
}
