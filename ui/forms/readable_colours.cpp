#include "forms/readable_colours.h"

#include <algorithm>
#include <cmath>

namespace {

// The sRGB transfer function undone, as WCAG 2 gives it (its 0.03928 threshold).
double Linear(std::uint8_t channel) {
    const double value = channel / 255.0;
    return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};

// The button face is a push button's own; anything else takes it as the window's face.
Rgb Resolve(const Colour& colour, const ColourScheme& scheme, bool button) {
    if (const Rgb* rgb = std::get_if<Rgb>(&colour)) {
        return *rgb;
    }
    const SystemColour named = std::get<SystemColour>(colour);
    return named == SystemColour::ButtonFace && !button ? scheme.windowFace : scheme.Of(named);
}

bool OnWindowColour(ControlKind kind) { return kind == ControlKind::EntryBox || kind == ControlKind::Picture; }

}  // namespace

double RelativeLuminance(Rgb colour) {
    return 0.2126 * Linear(colour.red) + 0.7152 * Linear(colour.green) + 0.0722 * Linear(colour.blue);
}

double ContrastRatio(Rgb first, Rgb second) {
    const double a = RelativeLuminance(first);
    const double b = RelativeLuminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

double RequiredContrast(const std::optional<FontSpec>& font) {
    const bool large = font && (font->points >= 18.0 || (font->bold && font->points >= 14.0));
    return large ? 3.0 : 4.5;
}

Rgb ReadableOn(Rgb text, Rgb back, double required) {
    if (ContrastRatio(text, back) >= required) {
        return text;
    }
    return ContrastRatio(kBlack, back) >= ContrastRatio(kWhite, back) ? kBlack : kWhite;
}

ResolvedColours ResolveColours(const ControlDescription& control, const ColourScheme& scheme) {
    const bool button = control.kind == ControlKind::PushButton;
    Rgb text = Resolve(control.textColour, scheme, button);
    Rgb back = Resolve(control.backColour, scheme, button);
    if (scheme.highContrast) {
        const bool onWindow = OnWindowColour(control.kind);
        back = onWindow ? scheme.window : button ? scheme.buttonFace : scheme.windowFace;
        if (control.role == ControlRole::MailAddress) {
            text = scheme.hotLight;
        } else if (control.kind == ControlKind::PushButton) {
            text = scheme.buttonText;
        } else {
            text = onWindow ? scheme.windowText : scheme.buttonText;
        }
    }
    return {ReadableOn(text, back, RequiredContrast(control.font)), back};
}

Rgb ResolveBackground(const WindowDescription& window, const ColourScheme& scheme) {
    return scheme.highContrast ? scheme.windowFace : Resolve(window.background, scheme, false);
}

namespace {

// One twentieth of the way from `from` to `to`, `steps` times.
Rgb Mixed(Rgb from, Rgb to, int steps) {
    const auto channel = [steps](std::uint8_t a, std::uint8_t b) {
        return static_cast<std::uint8_t>((a * (20 - steps) + b * steps + 10) / 20);
    };
    return {channel(from.red, to.red), channel(from.green, to.green), channel(from.blue, to.blue)};
}

bool SeenAgainst(Rgb colour, std::initializer_list<Rgb> neighbours) {
    return std::all_of(neighbours.begin(), neighbours.end(),
                       [colour](Rgb neighbour) { return ContrastRatio(colour, neighbour) >= kNonTextContrast; });
}

}  // namespace

Rgb VisibleAgainst(Rgb wanted, std::initializer_list<Rgb> neighbours) {
    for (int steps = 0; steps <= 20; ++steps) {
        for (const Rgb end : {kBlack, kWhite}) {
            if (const Rgb mixed = Mixed(wanted, end, steps); SeenAgainst(mixed, neighbours)) {
                return mixed;
            }
        }
    }
    return {118, 118, 118};
}

ProgressColours ResolveProgressColours(Rgb track, Rgb fill, Rgb around) {
    const Rgb seenTrack = VisibleAgainst(track, {around});
    return {seenTrack, VisibleAgainst(fill, {seenTrack})};
}

Rgb ResolveEdge(Rgb edge, Rgb inside, Rgb around) { return VisibleAgainst(edge, {inside, around}); }
