// The dpi the windows are built for and the sizes that follow from it, against what Windows 10 itself
// answers (its functions looked up here, as the system under test always has them): however few of those
// functions the run leaves the program (--dpi-functions), the calls standing in for them must come to the
// same, at whatever dpi the system has (tools/check_windows.sh runs these at 96 and at 144).
#include "forms/form1_description.h"
#include "forms/units.h"
#include "win32/dpi_functions.h"
#include "window_fixture.h"

#include <array>

namespace {

template <typename Function>
Function Windows10(const char* name) {
    return reinterpret_cast<Function>(
        reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleW(L"user32.dll"), name)));
}

const auto getDpiForSystem = Windows10<UINT(WINAPI*)()>("GetDpiForSystem");
const auto getDpiForWindow = Windows10<UINT(WINAPI*)(HWND)>("GetDpiForWindow");
const auto getSystemMetricsForDpi = Windows10<int(WINAPI*)(int, UINT)>("GetSystemMetricsForDpi");
const auto adjustWindowRectExForDpi =
    Windows10<BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT)>("AdjustWindowRectExForDpi");

bool HasWindows10Functions() {
    return getDpiForSystem && getDpiForWindow && getSystemMetricsForDpi && adjustWindowRectExForDpi;
}

}  // namespace

using Win32Dpi = Form1Fixture;

TEST_F(Win32Dpi, MainWindowIsBuiltForItsScreensDpi) {
    ASSERT_TRUE(HasWindows10Functions()) << "the expected values are Windows 10's";
    HWND window = form_->Handle();
    const int dpi = static_cast<int>(getDpiForWindow(window));
    EXPECT_EQ(SystemDpi(), static_cast<int>(getDpiForSystem()));
    EXPECT_EQ(WindowDpi(window), dpi);
    EXPECT_EQ(form_->Controls().Dpi(), dpi);
    RECT client{};
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, TwipsToPixels(Form1Description().client.width, dpi));
    EXPECT_EQ(client.bottom, TwipsToPixels(Form1Description().client.height, dpi));
    const ControlDescription& box = Form1Description().Control("Text1");
    RECT place{};
    GetWindowRect(Control("Text1"), &place);
    MapWindowPoints(HWND_DESKTOP, window, reinterpret_cast<POINT*>(&place), 2);
    const PixelRect expected = ToPixels(Form1Description().InClientArea(box), dpi);
    EXPECT_EQ(place.left, expected.left);
    EXPECT_EQ(place.right - place.left, expected.width);
}

TEST(Win32DpiSizes, SystemSizesForEveryDpiAsWindows10GivesThem) {
    ASSERT_TRUE(HasWindows10Functions()) << "the expected values are Windows 10's";
    for (int dpi : {96, 120, 144, 192}) {
        for (int metric : {SM_CXICON, SM_CYICON, SM_CXSMICON, SM_CYSMICON}) {
            EXPECT_EQ(SystemMetricForDpi(metric, dpi), getSystemMetricsForDpi(metric, static_cast<UINT>(dpi)))
                << "metric " << metric << " at " << dpi << " dpi";
        }
    }
}

TEST(Win32DpiSizes, FrameAtTheSystemDpiAsWindows10GivesIt) {
    ASSERT_TRUE(HasWindows10Functions()) << "the expected values are Windows 10's";
    // The main window's style; before Windows 10, frames are drawn at the system's dpi only.
    constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    const int dpi = static_cast<int>(getDpiForSystem());
    RECT frame{0, 0, 623, 463};
    RECT expected = frame;
    AdjustFrameForDpi(frame, kStyle, 0, dpi);
    adjustWindowRectExForDpi(&expected, kStyle, FALSE, 0, static_cast<UINT>(dpi));
    EXPECT_EQ(std::to_array({frame.left, frame.top, frame.right, frame.bottom}),
              std::to_array({expected.left, expected.top, expected.right, expected.bottom}));
}
