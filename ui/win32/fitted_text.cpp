#include "win32/fitted_text.h"

#include "forms/text_fit.h"
#include "win32/device_context.h"
#include "win32/native_text.h"

#include <string>

void SetFittedText(HWND label, std::wstring_view text, const FontOfSize& font, int pixels, bool redraw) {
    if (!text.empty()) {
        RECT room{};
        GetClientRect(label, &room);
        // Measured on the label itself, in the fonts it would be drawn with.
        const WindowDc dc(label);
        pixels = FittedPixelSize(pixels, [&](int size) {
            const SelectedObject trial(dc.Get(), font(size));
            SIZE extent{};
            GetTextExtentPoint32W(dc.Get(), text.data(), static_cast<int>(text.size()), &extent);
            TEXTMETRICW metrics{};
            GetTextMetricsW(dc.Get(), &metrics);
            return extent.cx <= room.right && metrics.tmHeight <= room.bottom;
        });
    }
    SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(font(pixels)), redraw);
    if (!HasWindowText(label, text)) {
        SetWindowTextW(label, std::wstring(text).c_str());
    }
}
