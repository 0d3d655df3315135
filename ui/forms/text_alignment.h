#pragma once

// Where a label's or an entry box's text stands across the control.
enum class TextAlignment {
    Left,
    Centre,
    Right,
};
