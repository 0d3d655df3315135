// Both windows and the progress window as built by the Windows front end, against their description,
// at 96 and at 144 dots per inch: every control of every row, then each window's own values and its tab
// chain. The description itself is checked against the tables elsewhere.
#include "about_description.h"
#include "form1_description.h"
#include "program_texts.h"
#include "progress_description.h"
#include "progress_window.h"
#include "units.h"
#include "win32_fixture.h"

#include <commctrl.h>

#include <cwctype>
#include <optional>
#include <ostream>
#include <string_view>

namespace {

struct WalkCase {
    std::string window;
    std::string control;  // empty: the window itself
    int dpi;
};

void PrintTo(const WalkCase& c, std::ostream* out) { *out << c.window << "." << c.control << "@" << c.dpi; }

const WindowDescription& Described(const std::string& window) {
    if (window == "About") {
        return AboutDescription();
    }
    return window == "Progress" ? ProgressDescription() : Form1Description();
}

COLORREF ToColorRef(const Rgb& colour) { return RGB(colour.red, colour.green, colour.blue); }

std::wstring Lower(std::wstring text) {
    for (wchar_t& c : text) {
        c = static_cast<wchar_t>(std::towlower(c));
    }
    return text;
}

std::wstring ClassOf(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return Lower(name);
}

const wchar_t* ExpectedClass(ControlKind kind) {
    switch (kind) {
    case ControlKind::EntryBox:
        return L"edit";
    case ControlKind::PushButton:
    case ControlKind::Frame:
        return L"button";
    case ControlKind::ProgressBar:
        return L"msctls_progress32";
    case ControlKind::Label:
    case ControlKind::Picture:
        break;
    }
    return L"static";
}

PixelRect InClient(HWND control, HWND window) {
    RECT rect{};
    GetWindowRect(control, &rect);
    MapWindowPoints(HWND_DESKTOP, window, reinterpret_cast<POINT*>(&rect), 2);
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

RECT Expected(const WindowDescription& description, const ControlDescription& control, int dpi) {
    const PixelRect pixels = ToPixels(description.InClientArea(control), dpi);
    return {pixels.left, pixels.top, pixels.left + pixels.width, pixels.top + pixels.height};
}

// The colour on screen at a point of the window's client area.
COLORREF PixelAt(HWND window, int x, int y) {
    HDC dc = GetDC(window);
    const COLORREF colour = GetPixel(dc, x, y);
    ReleaseDC(window, dc);
    return colour;
}

// How many of the points on a grid over the area are not of that colour.
int PointsNotOf(HWND window, const RECT& area, COLORREF colour) {
    HDC dc = GetDC(window);
    int count = 0;
    for (int y = area.top; y < area.bottom; y += 8) {
        for (int x = area.left; x < area.right; x += 8) {
            count += GetPixel(dc, x, y) != colour;
        }
    }
    ReleaseDC(window, dc);
    return count;
}

// The face the system is asked for: "MS Sans Serif" is a bitmap font on Windows, its TrueType successor
// takes its place; any other face is asked for by its name.
std::wstring SystemFaceOf(std::string_view described) {
    return described == "MS Sans Serif" ? L"Microsoft Sans Serif" : ToWide(described);
}

// The system's size for a dpi, as Windows 10 gives it: the program's own stand-in on older systems must
// come to the same.
int SystemMetricAt(int metric, int dpi) {
    using Function = int(WINAPI*)(int, UINT);
    static const auto function = reinterpret_cast<Function>(
        reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetSystemMetricsForDpi")));
    // Before Windows 10, the sizes of the system's dpi grow with the window's.
    return function ? function(metric, static_cast<UINT>(dpi)) : MulDiv(GetSystemMetrics(metric), dpi, kBaseDpi);
}

bool AnyPixel(HWND window, const RECT& area, COLORREF colour) {
    HDC dc = GetDC(window);
    bool found = false;
    for (int y = area.top; y < area.bottom && !found; ++y) {
        for (int x = area.left; x < area.right && !found; ++x) {
            found = GetPixel(dc, x, y) == colour;
        }
    }
    ReleaseDC(window, dc);
    return found;
}

std::vector<WalkCase> AllCases() {
    std::vector<WalkCase> cases;
    for (const WindowDescription* description : {&Form1Description(), &AboutDescription(), &ProgressDescription()}) {
        for (int dpi : {96, 144}) {
            cases.push_back({std::string(description->name), "", dpi});
            for (const ControlDescription& control : description->controls) {
                cases.push_back({std::string(description->name), std::string(control.name), dpi});
            }
        }
    }
    return cases;
}

}  // namespace

void PrintTo(const PixelRect& r, std::ostream* out) {
    *out << "(" << r.left << ", " << r.top << ") " << r.width << "x" << r.height;
}

class Win32Walk : public Form1Fixture, public testing::WithParamInterface<WalkCase> {
protected:
    // The window of the row, shown, at the row's dpi.
    HWND Open(const std::string& name, int dpi) {
        HWND window = form_->Handle();
        if (name == "About") {
            window = OpenAbout()->Handle();
        } else if (name == "Progress") {
            progress_ = std::make_unique<ProgressWindow>(form_->Handle());
            window = progress_->Handle();
        }
        if (dpi != kBaseDpi) {
            RECT place{};
            GetWindowRect(window, &place);
            SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&place));
        }
        UpdateWindow(window);
        Pump();
        return window;
    }
    const BuiltControls& ControlsOf(const std::string& name) const {
        if (name == "About") {
            return form_->About()->Controls();
        }
        return name == "Progress" ? progress_->Controls() : form_->Controls();
    }

    void TearDown() override {
        progress_.reset();
        Form1Fixture::TearDown();
    }

    std::unique_ptr<ProgressWindow> progress_;
};

TEST_P(Win32Walk, AsDescribed) {
    const WalkCase& c = GetParam();
    const WindowDescription& description = Described(c.window);
    HWND window = Open(c.window, c.dpi);
    const BuiltControls& controls = ControlsOf(c.window);
    EXPECT_EQ(controls.Dpi(), c.dpi);

    if (c.control.empty()) {
        EXPECT_EQ(WindowText(window), ToWide(description.title));
        RECT client{};
        GetClientRect(window, &client);
        EXPECT_EQ(client.right, TwipsToPixels(description.client.width, c.dpi));
        EXPECT_EQ(client.bottom, TwipsToPixels(description.client.height, c.dpi));
        const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
        EXPECT_FALSE(style & WS_THICKFRAME);  // no window here is resized
        EXPECT_FALSE(style & WS_MAXIMIZEBOX);
        if (description.position && c.dpi == kBaseDpi) {
            POINT corner{0, 0};
            ClientToScreen(window, &corner);
            EXPECT_EQ(corner.x, TwipsToPixels(description.position->left, c.dpi));
            EXPECT_EQ(corner.y, TwipsToPixels(description.position->top, c.dpi));
        }
        // The money bag, at the system's icon sizes for the dpi.
        for (auto [which, metric] : {std::pair{ICON_BIG, SM_CXICON}, std::pair{ICON_SMALL, SM_CXSMICON}}) {
            auto icon = reinterpret_cast<HICON>(SendMessageW(window, WM_GETICON, which, 0));
            ASSERT_TRUE(icon);
            ICONINFO info{};
            ASSERT_TRUE(GetIconInfo(icon, &info));
            BITMAP bitmap{};
            GetObjectW(info.hbmColor, sizeof bitmap, &bitmap);
            EXPECT_EQ(bitmap.bmWidth, SystemMetricAt(metric, c.dpi));
            DeleteObject(info.hbmColor);
            DeleteObject(info.hbmMask);
        }
        // Nothing but the described controls.
        int children = 0;
        for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            ++children;
        }
        EXPECT_EQ(children, static_cast<int>(description.controls.size()));
        return;
    }

    const ControlDescription& described = description.Control(c.control);
    HWND control = controls.Handle(described.name);
    ASSERT_TRUE(control);
    EXPECT_EQ(GetParent(control), window);
    EXPECT_EQ(GetDlgCtrlID(control), BuiltControls::ControlId(description, described.name));
    EXPECT_EQ(ClassOf(control), ExpectedClass(described.kind));
    EXPECT_EQ(InClient(control, window), ToPixels(description.InClientArea(described), c.dpi));
    const LONG_PTR style = GetWindowLongPtrW(control, GWL_STYLE);
    EXPECT_TRUE(style & WS_VISIBLE);
    EXPECT_EQ((style & WS_TABSTOP) != 0, TakesFocus(described.kind));

    switch (described.kind) {
    case ControlKind::Label: {
        const TextAlignment alignment = described.alignment.value_or(TextAlignment::Left);
        const LONG_PTR expected = alignment == TextAlignment::Centre  ? SS_CENTER
                                  : alignment == TextAlignment::Right ? SS_RIGHT
                                  : described.wraps                   ? SS_LEFT
                                                                      : SS_LEFTNOWORDWRAP;
        EXPECT_EQ(style & SS_TYPEMASK, expected);
        EXPECT_TRUE(style & SS_NOPREFIX);
        break;
    }
    case ControlKind::EntryBox: {
        const TextAlignment alignment = described.alignment.value_or(TextAlignment::Left);
        EXPECT_EQ(style & (ES_CENTER | ES_RIGHT), alignment == TextAlignment::Centre  ? ES_CENTER
                                                  : alignment == TextAlignment::Right ? ES_RIGHT
                                                                                      : ES_LEFT);
        EXPECT_FALSE(style & ES_MULTILINE);
        break;
    }
    case ControlKind::PushButton:
        // Neither a default nor a cancel button: Enter and Escape press nothing.
        EXPECT_EQ(style & BS_TYPEMASK, BS_PUSHBUTTON);
        EXPECT_EQ(SendMessageW(control, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON, 0);
        break;
    case ControlKind::Frame:
        EXPECT_EQ(style & BS_TYPEMASK, BS_GROUPBOX);
        break;
    case ControlKind::Picture:
        EXPECT_EQ(style & SS_TYPEMASK, SS_OWNERDRAW);
        break;
    case ControlKind::ProgressBar:
        EXPECT_EQ(SendMessageW(control, PBM_GETRANGE, FALSE, 0), kProgressSteps);
        break;
    }

    // What a person reads, and what a screen reader says for a picture.
    EXPECT_EQ(WindowText(control),
              ToWide(described.kind == ControlKind::Picture ? described.accessibleName : described.text));

    auto font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
    if (described.font) {
        ASSERT_TRUE(font);
        LOGFONTW logical{};
        GetObjectW(font, sizeof logical, &logical);
        EXPECT_EQ(std::wstring(logical.lfFaceName), SystemFaceOf(described.font->face));
        EXPECT_EQ(logical.lfHeight, -PointsToPixels(described.font->points, c.dpi));
        EXPECT_EQ(logical.lfWeight, described.font->bold ? FW_BOLD : FW_NORMAL);
        EXPECT_FALSE(logical.lfItalic);
        // An outline font drawn with ClearType, never a bitmap font scaled by whole multiples.
        EXPECT_TRUE(logical.lfOutPrecision == OUT_OUTLINE_PRECIS || logical.lfOutPrecision == OUT_TT_PRECIS)
            << static_cast<int>(logical.lfOutPrecision);
        EXPECT_EQ(logical.lfQuality, CLEARTYPE_QUALITY);
        // What the system draws with it: an outline face, at the character height asked for (ascent and
        // descent are rounded each on its own).
        HDC dc = GetDC(control);
        const HGDIOBJ previous = SelectObject(dc, font);
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        wchar_t drawn[LF_FACESIZE] = {};
        GetTextFaceW(dc, LF_FACESIZE, drawn);
        SelectObject(dc, previous);
        ReleaseDC(control, dc);
        EXPECT_TRUE(metrics.tmPitchAndFamily & (TMPF_TRUETYPE | TMPF_VECTOR)) << "drawn in " << ToUtf8(drawn);
        EXPECT_NEAR(metrics.tmHeight - metrics.tmInternalLeading, -logical.lfHeight, 1) << "drawn in " << ToUtf8(drawn);
    }

    const RECT rect = Expected(description, described, c.dpi);
    if (described.kind == ControlKind::Label || described.kind == ControlKind::Frame) {
        // The colours the control is given, then the colours on screen.
        HDC probe = CreateCompatibleDC(nullptr);
        auto brush = reinterpret_cast<HBRUSH>(SendMessageW(window, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(probe),
                                                           reinterpret_cast<LPARAM>(control)));
        const COLORREF text = described.textColour ? ToColorRef(*described.textColour) : GetSysColor(COLOR_WINDOWTEXT);
        const COLORREF back = described.backColour ? ToColorRef(*described.backColour) : GetSysColor(COLOR_BTNFACE);
        EXPECT_EQ(GetTextColor(probe), text);
        EXPECT_EQ(GetBkColor(probe), back);
        LOGBRUSH logical{};
        ASSERT_TRUE(GetObjectW(brush, sizeof logical, &logical));
        EXPECT_EQ(logical.lbColor, back);
        DeleteDC(probe);
        EXPECT_EQ(PixelAt(window, rect.right - 4, rect.bottom - 4), back);
        if (described.kind == ControlKind::Frame) {
            EXPECT_TRUE(AnyPixel(window, {rect.left, rect.top, (rect.left + rect.right) / 2, rect.top + 12}, text));
        } else if (!described.text.empty()) {
            EXPECT_TRUE(AnyPixel(window, rect, text));
        }
    } else if (described.kind == ControlKind::Picture) {
        // Drawn from the top-left corner at its own size: the system's window colour beyond it.
        EXPECT_EQ(PixelAt(window, rect.right - 2, rect.bottom - 2), GetSysColor(COLOR_WINDOW));
        // The banknote is drawn on white: much of it, not all, differs from the window colour.
        EXPECT_GT(PointsNotOf(window, rect, GetSysColor(COLOR_WINDOW)), 100);
    }

    if (!described.namedBy.empty()) {
        // Windows names a control by the label right before it.
        EXPECT_EQ(GetWindow(control, GW_HWNDPREV), controls.Handle(described.namedBy));
    }

    // The pointer over the control: the money bag over the address, the control's own (an arrow, an
    // I-beam over a box) over anything else.
    auto own = reinterpret_cast<HCURSOR>(GetClassLongPtrW(control, GCLP_HCURSOR));
    SetCursor(nullptr);
    SendMessageW(window, WM_SETCURSOR, reinterpret_cast<WPARAM>(control), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    HCURSOR cursor = GetCursor();
    EXPECT_EQ(cursor != own, described.iconPointer);
    if (described.iconPointer) {
        ICONINFO info{};
        ASSERT_TRUE(GetIconInfo(cursor, &info));
        BITMAP bitmap{};
        GetObjectW(info.hbmColor, sizeof bitmap, &bitmap);
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
        EXPECT_EQ(bitmap.bmWidth, MulDiv(32, c.dpi, kBaseDpi));
        EXPECT_FALSE(info.fIcon);
        EXPECT_EQ(info.xHotspot, static_cast<DWORD>(MulDiv(kIconPointerHotspotX, c.dpi, kBaseDpi)));
        EXPECT_EQ(info.yHotspot, static_cast<DWORD>(MulDiv(kIconPointerHotspotY, c.dpi, kBaseDpi)));
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, Win32Walk, testing::ValuesIn(AllCases()),
                         [](const testing::TestParamInfo<WalkCase>& info) {
                             return info.param.window + "_" +
                                    (info.param.control.empty() ? "Window" : info.param.control) + "_" +
                                    std::to_string(info.param.dpi);
                         });

class Win32TabChain : public Form1Fixture, public testing::WithParamInterface<std::string> {};

TEST_P(Win32TabChain, FollowsTheDescribedOrder) {
    const WindowDescription& description = Described(GetParam());
    HWND window = form_->Handle();
    const BuiltControls* controls = &form_->Controls();
    if (GetParam() == "About") {
        window = OpenAbout()->Handle();
        controls = &form_->About()->Controls();
    }
    SetForegroundWindow(window);
    Pump();
    const std::vector<const ControlDescription*> order = description.TabOrder();
    EXPECT_EQ(GetFocus(), controls->Handle(description.FirstFocus()->name));
    // Once round the chain and back to its start, with the tab key through the program's message loop.
    for (std::size_t i = 1; i <= order.size(); ++i) {
        PressKey(VK_TAB);
        EXPECT_EQ(GetFocus(), controls->Handle(order[i % order.size()]->name)) << "after " << i << " tabs";
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, Win32TabChain, testing::Values("Form1", "About"),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });
