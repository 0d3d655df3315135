#include "forms/centre_on.h"

namespace {

// Half, rounded down, so that an odd pixel always falls on the same side whichever window is larger.
int HalfDown(int value) { return value >= 0 ? value / 2 : -((-value + 1) / 2); }

}  // namespace

PixelRect CentreOn(const PixelRect& owner, const PixelRect& window) {
    return {.left = owner.left + HalfDown(owner.width - window.width),
            .top = owner.top + HalfDown(owner.height - window.height),
            .width = window.width,
            .height = window.height};
}
