// The windows lie whole inside the work area of their screen, frame included: one that fits there at its
// described place keeps that place to the pixel, one that does not is moved in by the least distance, and
// the About window, placed by the system, and the progress window, over its owner, end inside too.
// tools/check_windows.sh runs these on a large screen at 96 dpi, where nothing moves, and under a window
// manager that keeps a task bar's room at the bottom of the screen: 30 and 40 pixels of a 1366 × 768
// screen at 144 dpi (the main window's frame, 729 pixels high, fits in the first, not in the second), 40
// of a 1280 × 1024 one at 192, and 40 of a 1366 × 768 one at 168 and 192 dpi (175 and 200 %), where
// neither the main window nor the About window fits at the screen's dpi: each is laid out at the largest
// dpi at which it does, and lies whole inside, every control in it.
#include "forms/about_description.h"
#include "forms/form1_description.h"
#include "forms/units.h"
#include "win32/dpi_functions.h"
#include "window_fixture.h"
#include "work_area_argument.h"

#include <array>
#include <cstdlib>

namespace {

const auto adjustWindowRectExForDpi = reinterpret_cast<BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT)>(
    reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "AdjustWindowRectExForDpi")));
const auto getDpiForWindow = reinterpret_cast<UINT(WINAPI*)(HWND)>(
    reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));

std::array<LONG, 4> Edges(const RECT& rect) { return {rect.left, rect.top, rect.right, rect.bottom}; }

RECT WindowRect(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

// The system's work area for the window's screen; the one the run was given, when it was given one.
RECT WorkArea(HWND window) {
    MONITORINFO screen{};
    screen.cbSize = sizeof(screen);
    EXPECT_TRUE(GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &screen));
    if (GivenWorkArea()) {
        EXPECT_EQ(Edges(screen.rcWork), Edges(*GivenWorkArea())) << "the work area the X server gives";
        EXPECT_NE(Edges(screen.rcWork), Edges(screen.rcMonitor)) << "a task bar takes part of the screen";
    }
    return screen.rcWork;
}

// Wholly inside on each axis where the frame is no larger than the area; where it is larger, from the
// area's near edge, so that the title bar can be reached.
void ExpectInside(const RECT& frame, const RECT& work) {
    if (frame.right - frame.left <= work.right - work.left) {
        EXPECT_GE(frame.left, work.left);
        EXPECT_LE(frame.right, work.right);
    } else {
        EXPECT_EQ(frame.left, work.left);
    }
    if (frame.bottom - frame.top <= work.bottom - work.top) {
        EXPECT_GE(frame.top, work.top);
        EXPECT_LE(frame.bottom, work.bottom);
    } else {
        EXPECT_EQ(frame.top, work.top);
    }
}

// On one axis, the frame's near edge where it was described, or where the least move puts it: a frame
// that reaches past the far edge ends on it, one that starts before the near edge starts on it, one larger
// than the area starts on its near edge.
LONG LeastMoved(LONG nearEdge, LONG farEdge, LONG areaNear, LONG areaFar) {
    if (farEdge - nearEdge > areaFar - areaNear) {
        return areaNear;
    }
    if (farEdge > areaFar) {
        return nearEdge - (farEdge - areaFar);
    }
    if (nearEdge < areaNear) {
        return areaNear;
    }
    return nearEdge;
}

// The dpi the window's client area is laid out at, read from its size: the one at which both its sides
// are the described ones; 0 for none.
int LaidOutDpi(HWND window, const WindowDescription& description) {
    RECT client{};
    GetClientRect(window, &client);
    for (int dpi = kBaseDpi; dpi <= 480; ++dpi) {
        if (TwipsToPixels(description.client.width, dpi) == client.right &&
            TwipsToPixels(description.client.height, dpi) == client.bottom) {
            return dpi;
        }
    }
    return 0;
}

// The window laid out at the screen's dpi where its frame fits the work area there; otherwise at the
// largest dpi at which it fits, one more being too large, and never below 100 %. Every control lies inside
// its client area, and, where the window fits, on the work area.
void ExpectWholeAtTheLargestDpiThatFits(HWND window, const WindowDescription& description, int dpi) {
    const RECT frame = WindowRect(window);
    RECT client{};
    GetClientRect(window, &client);
    const int frameWidth = frame.right - frame.left - client.right;
    const int frameHeight = frame.bottom - frame.top - client.bottom;
    const RECT work = WorkArea(window);
    const auto fits = [&](int at) {
        return TwipsToPixels(description.client.width, at) + frameWidth <= work.right - work.left &&
               TwipsToPixels(description.client.height, at) + frameHeight <= work.bottom - work.top;
    };
    const int laidOut = LaidOutDpi(window, description);
    ASSERT_GE(laidOut, kBaseDpi) << "client area " << client.right << " x " << client.bottom;
    if (fits(dpi)) {
        EXPECT_EQ(laidOut, dpi);
    } else {
        EXPECT_LT(laidOut, dpi);
        EXPECT_TRUE(laidOut == kBaseDpi || fits(laidOut)) << laidOut << " dpi";
        EXPECT_FALSE(fits(laidOut + 1)) << laidOut + 1 << " dpi";
    }
    ExpectInside(frame, work);
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        RECT rect{};
        GetWindowRect(child, &rect);
        MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&rect), 2);
        EXPECT_TRUE(rect.left >= 0 && rect.top >= 0 && rect.right <= client.right && rect.bottom <= client.bottom)
            << "a control at " << rect.left << ", " << rect.top << " .. " << rect.right << ", " << rect.bottom;
        if (fits(laidOut)) {
            RECT onScreen = WindowRect(child);
            EXPECT_TRUE(onScreen.left >= work.left && onScreen.top >= work.top && onScreen.right <= work.right &&
                        onScreen.bottom <= work.bottom);
        }
    }
}

// The main window's frame where the system draws it around the described client area at `dpi`, at the
// described place: inside the work area, or moved there by the least distance.
void ExpectPlaced(HWND window, int dpi) {
    const WindowDescription& description = Form1Description();
    const RECT frame = WindowRect(window);
    POINT client{0, 0};
    ClientToScreen(window, &client);
    const int left = TwipsToPixels(description.position->left, dpi) - (client.x - frame.left);
    const int top = TwipsToPixels(description.position->top, dpi) - (client.y - frame.top);
    const RECT described{left, top, left + frame.right - frame.left, top + frame.bottom - frame.top};
    const RECT work = WorkArea(window);
    ExpectInside(frame, work);
    EXPECT_EQ(frame.left, LeastMoved(described.left, described.right, work.left, work.right))
        << "described at " << described.left << ".." << described.right << ", work area " << work.left << ".."
        << work.right << " at " << dpi << " dpi";
    EXPECT_EQ(frame.top, LeastMoved(described.top, described.bottom, work.top, work.bottom))
        << "described at " << described.top << ".." << described.bottom << ", work area " << work.top << ".."
        << work.bottom << " at " << dpi << " dpi";
}

}  // namespace

using Win32WorkArea = Form1Fixture;

TEST_F(Win32WorkArea, MainWindowsFrameInsideMovedByTheLeastDistance) {
    ASSERT_TRUE(adjustWindowRectExForDpi && getDpiForWindow) << "the frame expected is the one Windows 10 gives";
    HWND window = form_->Handle();
    const UINT screenDpi = getDpiForWindow(window);
    ExpectWholeAtTheLargestDpiThatFits(window, Form1Description(), static_cast<int>(screenDpi));
    // Placed as laid out, in the frame of the screen's dpi.
    const auto dpi = static_cast<UINT>(LaidOutDpi(window, Form1Description()));
    const WindowDescription& description = Form1Description();
    // The frame the system draws around the described client area at this dpi, the one that must fit.
    RECT described{0, 0, TwipsToPixels(description.client.width, static_cast<int>(dpi)),
                   TwipsToPixels(description.client.height, static_cast<int>(dpi))};
    adjustWindowRectExForDpi(&described, static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE)), FALSE,
                             static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE)), screenDpi);
    const RECT frame = WindowRect(window);
    ASSERT_EQ(frame.right - frame.left, described.right - described.left);
    ASSERT_EQ(frame.bottom - frame.top, described.bottom - described.top);
    ExpectPlaced(window, static_cast<int>(dpi));
    // The client area keeps its size, and at 96 dpi on a screen where it fits, its place.
    RECT client{};
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, TwipsToPixels(description.client.width, static_cast<int>(dpi)));
    EXPECT_EQ(client.bottom, TwipsToPixels(description.client.height, static_cast<int>(dpi)));
    if (!GivenWorkArea() && dpi == kBaseDpi) {
        POINT corner{0, 0};
        ClientToScreen(window, &corner);
        EXPECT_EQ(corner.x, 86);  // 1290 twips
        EXPECT_EQ(corner.y, 34);  // 510 twips
    }
}

TEST_F(Win32WorkArea, DpiChangeWithoutASuggestedRectangle) {
    // Laid out for another dpi (192, or 144 when it is 192 already), with no rectangle from the system:
    // at 192 the window is too large for its described place on these screens, and is moved inside. (Where wine draws
    // the frame at the system's dpi, not the one the window predicts, the client area lands a few pixels off its place:
    // only the frame inside is checked here.)
    HWND window = form_->Handle();
    const int dpi = WindowDpi(window) == 192 ? 144 : 192;
    SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), 0);
    Pump();
    // At that dpi, or, where it would not fit the work area there, a smaller one.
    const int laidOut = LaidOutDpi(window, Form1Description());
    EXPECT_TRUE(laidOut >= kBaseDpi && laidOut <= dpi) << laidOut << " dpi";
    ExpectInside(WindowRect(window), WorkArea(window));
}

TEST_F(Win32WorkArea, DpiChangeWhoseSuggestedRectangleWouldNotFit) {
    // Moved to a screen of 288 dpi (300 %) as large as this one: the system suggests the window's rectangle
    // grown in proportion, which none of these screens holds. Laid out at a smaller dpi, the window takes
    // its own frame for it, not the suggested size, and lies whole inside. (As above, wine draws the frame
    // at the system's dpi, not the one the window predicts: which smaller dpi is not checked here.)
    HWND window = form_->Handle();
    const int before = WindowDpi(window);
    constexpr int dpi = 288;
    const RECT now = WindowRect(window);
    RECT suggested{now.left, now.top, now.left + MulDiv(now.right - now.left, dpi, before),
                   now.top + MulDiv(now.bottom - now.top, dpi, before)};
    SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
    Pump();
    const int laidOut = LaidOutDpi(window, Form1Description());
    EXPECT_TRUE(laidOut >= kBaseDpi && laidOut < dpi) << laidOut << " dpi";
    ExpectInside(WindowRect(window), WorkArea(window));
}

TEST_F(Win32WorkArea, AboutWindowInside) {
    HWND window = form_->Handle();
    const RECT work = WorkArea(window);
    Click("Command2");
    Pump();
    HWND about = VisibleOfClass(L"OrvelinAbout");
    ASSERT_TRUE(about);
    ExpectInside(WindowRect(about), work);
    ExpectWholeAtTheLargestDpiThatFits(about, AboutDescription(), WindowDpi(about));
    Click(form_->About()->Controls().Handle("CommandOK"));
    Pump();
}

TEST_F(Win32WorkArea, ProgressWindowOverItsOwnerAndInside) {
    HWND window = form_->Handle();
    const RECT work = WorkArea(window);
    // The main window dragged down until three quarters of it lie under the work area's bottom edge:
    // the middle of it, where the progress window goes, is off the work area.
    const RECT dragged = WindowRect(window);
    SetWindowPos(window, nullptr, dragged.left, work.bottom - (dragged.bottom - dragged.top) / 4, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER);
    const RECT owner = WindowRect(window);
    EnterPlan(L"100", L"0", L"1", kEndlessYears);
    RECT shown{};
    WhenProgressShows watch([&](HWND progress) {
        shown = WindowRect(progress);
        SendMessageW(progress, WM_CLOSE, 0, 0);
        return true;
    });
    const ProgressWatchdog watchdog(10000);
    Click("Command1");
    ASSERT_TRUE(watch.Ran());
    ExpectInside(shown, work);
    // Over the middle of its owner across, and up from it only as far as the work area's edge.
    EXPECT_LE(std::abs((shown.left + shown.right) - (owner.left + owner.right)), 1);
    EXPECT_EQ(shown.bottom, work.bottom);
}
