#pragma once

#include "forms/colour_scheme.h"
#include "forms/control_description.h"
#include "forms/window_description.h"

#include <initializer_list>
#include <optional>

// How every text of the windows stays readable whatever the user's colours, the same on every front end.
// A front end reads its system's scheme into a ColourScheme and draws each control in the colours
// resolved here; it asks again when the scheme changes.

// WCAG 2's relative luminance of an sRGB colour, from 0 (black) to 1 (white).
double RelativeLuminance(Rgb colour);
// WCAG 2's contrast ratio of two colours, from 1 to 21, whichever is lighter.
double ContrastRatio(Rgb first, Rgb second);

// What WCAG AA asks of text in this font against its background: 4.5:1, or 3:1 for large text (18 pt,
// or 14 pt in bold). Nothing is the system's font, taken as normal text.
double RequiredContrast(const std::optional<FontSpec>& font);
// The text colour when it reaches `required` against `back`; otherwise black or white, whichever
// contrasts more.
Rgb ReadableOn(Rgb text, Rgb back, double required);

struct ResolvedColours {
    Rgb text;
    Rgb back;
};

// A control's colours in this scheme: as described, or in high contrast the system's colour of the role
// each plays (an entry box's and a picture's inside is the window colour, a push button is the button
// face, everything else stands on the window's face; the address is the hot-light colour), the text then
// made readable on its background. The button face of anything but a push button is the window's face.
ResolvedColours ResolveColours(const ControlDescription& control, const ColourScheme& scheme);
// The window's own background in this scheme: its button face is the window's face.
Rgb ResolveBackground(const WindowDescription& window, const ColourScheme& scheme);

// What WCAG 2.1 asks of what a person must see of a control to know it and its state, a progress bar's
// track and fill, an entry box's edge, against the colours next to it: 3:1.
inline constexpr double kNonTextContrast = 3.0;

// `wanted` where it reaches kNonTextContrast against every one of `neighbours`; otherwise `wanted` mixed
// with black or with white, by twentieths, as little as reaches it (with black first, on a tie); mid
// grey where neither does at all.
Rgb VisibleAgainst(Rgb wanted, std::initializer_list<Rgb> neighbours);

struct ProgressColours {
    Rgb track;
    Rgb fill;
};

// A progress bar's colours from those its toolkit would draw it in: its track seen against the window
// `around` it, its fill against its track.
ProgressColours ResolveProgressColours(Rgb track, Rgb fill, Rgb around);

// An entry box's edge from the colour its toolkit would draw it in, seen against both the box's inside
// and the window around it.
Rgb ResolveEdge(Rgb edge, Rgb inside, Rgb around);
