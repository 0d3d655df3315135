// The dpi the windows are built for and the sizes that follow from it, against what Windows 10 itself
// answers (its functions looked up here, as the system under test always has them): however few of those
// functions the run leaves the program (--dpi-functions), the calls standing in for them must come to the
// same, at whatever dpi the system has (tools/check_windows.sh runs these at 96 and at 144). And on
// Windows 8.1, a screen's dpi is its effective one, which its scale gives, not its physical one.
#include "dpi_functions_argument.h"
#include "forms/form1_description.h"
#include "forms/units.h"
#include "win32/dpi_functions.h"
#include "window_fixture.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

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

// While it lives, a function of the system's answers as `with` does: its first instructions are replaced
// by a jump there. The program looks shcore.dll's GetDpiForMonitor up by its name, once, so that no import
// entry of its stands for it.
class ReplacedFunction {
public:
    ReplacedFunction(FARPROC function, const void* with) : code_(reinterpret_cast<unsigned char*>(function)) {
        // mov rax (eax), with; jmp rax (eax)
        const auto address = reinterpret_cast<std::uintptr_t>(with);
        std::vector<unsigned char> jump =
            sizeof address == 8 ? std::vector<unsigned char>{0x48, 0xB8} : std::vector<unsigned char>{0xB8};
        jump.resize(jump.size() + sizeof address);
        std::memcpy(jump.data() + jump.size() - sizeof address, &address, sizeof address);
        jump.insert(jump.end(), {0xFF, 0xE0});
        saved_.assign(code_, code_ + jump.size());
        Write(jump);
    }
    ~ReplacedFunction() { Write(saved_); }
    ReplacedFunction(const ReplacedFunction&) = delete;
    ReplacedFunction& operator=(const ReplacedFunction&) = delete;

private:
    void Write(const std::vector<unsigned char>& code) {
        DWORD protection = 0;
        VirtualProtect(code_, code.size(), PAGE_EXECUTE_READWRITE, &protection);
        std::memcpy(code_, code.data(), code.size());
        VirtualProtect(code_, code.size(), protection, &protection);
        FlushInstructionCache(GetCurrentProcess(), code_, code.size());
    }

    unsigned char* code_;
    std::vector<unsigned char> saved_;
};

// A screen at 175 %, 168 dpi, whose panel has 113 dots per physical inch (angular) and 109 along its
// rows (raw): each kind of dpi its own, none the system's at 96 or 144.
constexpr UINT kEffective = 168;
HRESULT WINAPI ScreenDpi(HMONITOR, int type, UINT* x, UINT* y) {
    constexpr std::array<UINT, 3> kByType{kEffective, 113, 109};  // MDT_EFFECTIVE, _ANGULAR, _RAW_DPI
    if (type < 0 || type >= static_cast<int>(kByType.size()) || !x || !y) {
        return E_INVALIDARG;
    }
    *x = *y = kByType[static_cast<std::size_t>(type)];
    return S_OK;
}

// While it lives, the program has Windows 8.1's dpi functions and no later ones.
class AsOnWindows81 {
public:
    AsOnWindows81() { UseDpiFunctionsOf(DpiFunctionsOf::Windows81); }
    ~AsOnWindows81() { UseDpiFunctionsOf(GivenDpiFunctions()); }
    AsOnWindows81(const AsOnWindows81&) = delete;
    AsOnWindows81& operator=(const AsOnWindows81&) = delete;
};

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

TEST_F(Win32Dpi, OnWindows81TheMainWindowTakesItsScreensEffectiveDpi) {
    HMODULE shcore = LoadLibraryExW(L"shcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    ASSERT_TRUE(shcore);
    const ReplacedFunction replaced(GetProcAddress(shcore, "GetDpiForMonitor"),
                                    reinterpret_cast<const void*>(&ScreenDpi));
    {
        const AsOnWindows81 windows81;
        form_.reset();
        Pump();
        TakeQuitRequest();
        form_ = std::make_unique<Form1Window>(",", [](HWND, const std::wstring&, const std::wstring&) {});
        form_->Show(SW_SHOWNORMAL);
        Pump();
    }
    HWND window = form_->Handle();
    ASSERT_TRUE(window);
    EXPECT_EQ(form_->Controls().Dpi(), static_cast<int>(kEffective));
    RECT client{};
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, TwipsToPixels(Form1Description().client.width, kEffective));
    EXPECT_EQ(client.bottom, TwipsToPixels(Form1Description().client.height, kEffective));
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
