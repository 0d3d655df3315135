#include "win32/entry_box.h"

#include <commctrl.h>

#include <initializer_list>

namespace {

// The edge's colour, kept in the box's user data, which the system's box leaves to the program, marked
// as set: a colour with its unused top byte set.
constexpr LONG_PTR kEdgeSet = 0x01000000;

}  // namespace

bool EntryBox::Subclass(HWND box) { return SetWindowSubclass(box, &EntryBox::DrawEdge, 0, 0); }

void EntryBox::SetEdge(HWND box, COLORREF edge) {
    SetWindowLongPtrW(box, GWLP_USERDATA, static_cast<LONG_PTR>(edge) | kEdgeSet);
    RedrawWindow(box, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
}

LRESULT CALLBACK EntryBox::DrawEdge(HWND box, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
    const LRESULT result = DefSubclassProc(box, message, wParam, lParam);
    const LONG_PTR edge = GetWindowLongPtrW(box, GWLP_USERDATA);
    if (message != WM_NCPAINT || !(edge & kEdgeSet)) {
        return result;
    }
    RECT frame{};
    GetWindowRect(box, &frame);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    HDC dc = GetWindowDC(box);
    // Without it, the system's own edge stays. In the device context's own brush, which needs no brush
    // made, as the system may refuse one.
    if (!dc) {
        return result;
    }
    SetDCBrushColor(dc, static_cast<COLORREF>(edge & ~kEdgeSet));
    const auto brush = static_cast<HBRUSH>(GetStockObject(DC_BRUSH));
    for (const RECT& side : {RECT{0, 0, width, 1}, RECT{0, height - 1, width, height}, RECT{0, 0, 1, height},
                             RECT{width - 1, 0, width, height}}) {
        FillRect(dc, &side, brush);
    }
    ReleaseDC(box, dc);
    return result;
}
