#pragma once

// Gives Qt the accessible interfaces of the program's own widgets: its windows as a frame and dialogs,
// its labels with their text, the address as a link. Once is enough; later calls do nothing.
void InstallAccessibleFactory();

// What each built control carries for its interface: the AccessibleRole the description gives it, as an
// int, and the name of its default action.
inline constexpr char kAccessibleRoleProperty[] = "orvelinAccessibleRole";
inline constexpr char kDefaultActionProperty[] = "orvelinDefaultAction";
