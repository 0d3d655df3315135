#include "win32/caption_frame.h"

#include "forms/frame_caption.h"
#include "forms/units.h"
#include "win32/device_context.h"
#include "win32/native_text.h"

#include <commctrl.h>
#include <windowsx.h>

#include <string>

bool CaptionFrame::Subclass(HWND frame, const int& dpi) {
    return SetWindowSubclass(frame, &CaptionFrame::Paint, 0, reinterpret_cast<DWORD_PTR>(&dpi));
}

LRESULT CALLBACK CaptionFrame::Paint(HWND frame, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR dpi) {
    if (message == WM_ERASEBKGND) {
        return 1;  // the window fills the frame's inside
    }
    if (message != WM_PAINT) {
        return DefSubclassProc(frame, message, wParam, lParam);
    }
    const PaintDc dc(frame);
    const SelectedObject font(dc.Get(), GetWindowFont(frame));
    auto brush = reinterpret_cast<HBRUSH>(SendMessageW(
        GetParent(frame), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc.Get()), reinterpret_cast<LPARAM>(frame)));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc.Get(), &metrics);
    RECT border{};
    GetClientRect(frame, &border);
    border.top += metrics.tmHeight / 2;
    DrawEdge(dc.Get(), &border, EDGE_ETCHED, BF_RECT);
    // Without room for its caption's text the frame is drawn bare: nothing throws out of a window procedure.
    std::wstring caption;
    try {
        caption = WindowText(frame);
    } catch (...) {
    }
    SIZE extent{};
    GetTextExtentPoint32W(dc.Get(), caption.c_str(), static_cast<int>(caption.size()), &extent);
    const int dpiNow = *reinterpret_cast<const int*>(dpi);
    const int indent = TwipsToPixels(kFrameCaptionIndent, dpiNow);
    const int padding = TwipsToPixels(kFrameCaptionPadding, dpiNow);
    RECT strip{indent, 0, indent + extent.cx + 2 * padding, metrics.tmHeight};
    FillRect(dc.Get(), &strip, brush);
    SetBkMode(dc.Get(), TRANSPARENT);
    TextOutW(dc.Get(), indent + padding, 0, caption.c_str(), static_cast<int>(caption.size()));
    return 0;
}
