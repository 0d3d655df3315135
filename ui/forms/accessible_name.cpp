#include "forms/accessible_name.h"

#include "forms/program_texts.h"

std::string_view Spoken(std::string_view text) {
    const std::size_t end = text.find_last_not_of(" \t\r\n");
    return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

std::string AccessibleName(const WindowDescription& window, const ControlDescription& control) {
    if (!control.accessibleName.empty()) {
        return std::string(Spoken(control.accessibleName));
    }
    if (!control.namedBy.empty()) {
        return std::string(Spoken(window.Control(control.namedBy).text));
    }
    return std::string(Spoken(control.text));
}

AccessibleRole AccessibleRoleOf(const ControlDescription& control) {
    if (control.kind == ControlKind::ProgressBar) {
        return AccessibleRole::ProgressBar;
    }
    return IsClicked(control) ? AccessibleRole::Link : AccessibleRole::Default;
}

AccessibleRole AccessibleRoleOf(const WindowDescription& window) {
    return window.dialog ? AccessibleRole::Dialog : AccessibleRole::Window;
}

std::string_view DefaultActionOf(const ControlDescription& control) {
    return IsClicked(control) ? kOpenAddressAction : std::string_view();
}
