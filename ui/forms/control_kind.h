#pragma once

// What a control is; each front end renders a kind with its toolkit's own control.
enum class ControlKind {
    Label,
    EntryBox,  // single line, any text, reports every change
    PushButton,
    Frame,    // a border with a caption on its top edge, holding other controls
    Picture,  // shows a picture from its top-left corner at the picture's own size
    ProgressBar,
};

// Entry boxes and buttons take the keyboard focus; frames and pictures never do, and a label only when
// its description says so (TakesFocus of a ControlDescription).
constexpr bool TakesFocus(ControlKind kind) { return kind == ControlKind::EntryBox || kind == ControlKind::PushButton; }
