#pragma once

// What screen readers are told a window or a control is, where its kind alone would tell them otherwise;
// each front end says it with its own toolkit's role.
enum class AccessibleRole {
    Default,  // the toolkit's own for the kind of control
    Link,
    ProgressBar,
    Window,  // a window of the program's own
    Dialog,  // a window that serves another, which screen readers announce as such
};
