#pragma once

#include <windows.h>

// An entry box whose outermost edge is drawn in a colour of the program's over the system's sunken edge,
// whose shadow may not stand out of the box's inside or of the window around it. The rest of the edge,
// and everything inside it, is the system's.
class EntryBox {
public:
    // Makes `box`, an EDIT with a client edge, such a box; false when the system refuses.
    static bool Subclass(HWND box);
    // Draws its edge in `edge` from now on.
    static void SetEdge(HWND box, COLORREF edge);

private:
    static LRESULT CALLBACK DrawEdge(HWND box, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR data);
};
