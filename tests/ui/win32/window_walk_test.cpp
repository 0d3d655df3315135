// Both windows and the progress window as built by the Windows front end, against their description,
// at 96 and at 144 dots per inch: every control of every row, as made and as drawn, then each window's
// own values, its tab chain and its answer to a change of dpi. What is checked is what shows: the colours
// in the picture of the whole window (the system's colours set to five that tell each other apart, so
// that a colour shown under the wrong name is seen), the colour right behind a text, where the text
// stands, the edges, the frame, the picture's size. The description itself is checked against the
// tables elsewhere.
#include "forms/about_description.h"
#include "forms/form1_description.h"
#include "forms/program_windows.h"
#include "forms/progress_description.h"
#include "forms/units.h"
#include "win32/progress_window.h"
#include "window_fixture.h"

#include <commctrl.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string_view>
#include <tuple>

namespace {

struct WalkCase {
    std::string window;
    std::string control;  // empty: the window itself
    int dpi;
};

void PrintTo(const WalkCase& c, std::ostream* out) { *out << c.window << "." << c.control << "@" << c.dpi; }

const WindowDescription& Described(const std::string& window) { return WindowNamed(window); }

// The system's colours as this suite sets them, apart from each other and from any fixed colour of the
// windows, by the name a description gives them.
const std::map<SystemColour, std::pair<int, COLORREF>>& SetApart() {
    static const std::map<SystemColour, std::pair<int, COLORREF>> colours{
        {SystemColour::Window, {COLOR_WINDOW, RGB(250, 250, 235)}},
        {SystemColour::WindowText, {COLOR_WINDOWTEXT, RGB(20, 60, 20)}},
        {SystemColour::ButtonFace, {COLOR_BTNFACE, RGB(235, 230, 250)}},
        {SystemColour::ButtonText, {COLOR_BTNTEXT, RGB(110, 20, 40)}},
        {SystemColour::HotLight, {COLOR_HOTLIGHT, RGB(40, 40, 200)}},
    };
    return colours;
}

// What a described colour must show as: a fixed colour as it is, a system colour as this suite set it.
COLORREF Shows(const Colour& colour) {
    if (const Rgb* rgb = std::get_if<Rgb>(&colour)) {
        return RGB(rgb->red, rgb->green, rgb->blue);
    }
    return SetApart().at(std::get<SystemColour>(colour)).second;
}

int Brightness(COLORREF colour) { return GetRValue(colour) * 299 + GetGValue(colour) * 587 + GetBValue(colour) * 114; }

int Distance(COLORREF a, COLORREF b) {
    const int red = GetRValue(a) - GetRValue(b);
    const int green = GetGValue(a) - GetGValue(b);
    const int blue = GetBValue(a) - GetBValue(b);
    return red * red + green * green + blue * blue;
}

// The columns of the area where a text of colour `ink` is drawn on `back`: the first and the last
// column with a pixel nearer the ink than the background, so that smoothed edges count as ink too.
std::optional<std::pair<int, int>> InkColumns(const WindowPicture& picture, const RECT& area, COLORREF ink,
                                              COLORREF back) {
    std::optional<std::pair<int, int>> columns;
    for (int x = area.left; x < area.right; ++x) {
        for (int y = area.top; y < area.bottom; ++y) {
            const COLORREF colour = picture.At(x, y);
            if (Distance(colour, ink) < Distance(colour, back)) {
                columns = columns ? std::pair{columns->first, x} : std::pair{x, x};
                break;
            }
        }
    }
    return columns;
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

// What the system answers for the points of the window's frame along its caption and on its right edge:
// HTRIGHT there when the user can size it.
std::set<LRESULT> FrameHits(HWND window) {
    RECT frame{};
    GetWindowRect(window, &frame);
    RECT client{};
    GetClientRect(window, &client);
    POINT corner{0, 0};
    ClientToScreen(window, &corner);
    std::set<LRESULT> hits;
    const int captionMiddle = (frame.top + corner.y) / 2;
    for (int x = frame.left; x < frame.right; ++x) {
        hits.insert(SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(x, captionMiddle)));
    }
    hits.insert(SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(frame.right - 1, corner.y + client.bottom / 2)));
    return hits;
}

// The rectangle the system suggests when the window moves to a screen of `dpi`: the described client
// area at that dpi within the frame the window has now, at a new place.
RECT SuggestedRect(HWND window, const WindowDescription& description, int dpi, POINT place) {
    RECT frame{};
    GetWindowRect(window, &frame);
    RECT client{};
    GetClientRect(window, &client);
    const int width = frame.right - frame.left - client.right + TwipsToPixels(description.client.width, dpi);
    const int height = frame.bottom - frame.top - client.bottom + TwipsToPixels(description.client.height, dpi);
    return {place.x, place.y, place.x + width, place.y + height};
}

// How the system draws a face of that name asked for plainly at 11 pixels: in outline or not ("MS Sans
// Serif" is a bitmap font on Windows), and how wide a line of the windows' words is in it.
struct PlainFace {
    bool outline = false;
    int width = 0;
};
PlainFace DrawnPlainly(const std::wstring& face) {
    LOGFONTW wanted{};
    wanted.lfHeight = -11;
    wanted.lfCharSet = DEFAULT_CHARSET;
    face.copy(wanted.lfFaceName, LF_FACESIZE - 1);
    const FontHandle font(CreateFontIndirectW(&wanted));
    const WindowDc screen(nullptr);
    const SelectedObject selected(screen.Get(), font.get());
    TEXTMETRICW metrics{};
    GetTextMetricsW(screen.Get(), &metrics);
    const std::wstring line = L"Capital plus intérêts disponibles 0123456789";
    SIZE extent{};
    GetTextExtentPoint32W(screen.Get(), line.c_str(), static_cast<int>(line.size()), &extent);
    return {(metrics.tmPitchAndFamily & (TMPF_TRUETYPE | TMPF_VECTOR)) != 0, extent.cx};
}

// The face a user of Windows sees for each face the windows are described with: "MS Sans Serif", a
// bitmap font there, by the TrueType face that took its place in Windows 2000, "Microsoft Sans Serif";
// Arial as it is. Nothing for a face not written here.
std::wstring WindowsFace(std::string_view described) {
    if (described == "MS Sans Serif") {
        return L"Microsoft Sans Serif";
    }
    return described == "Arial" ? L"Arial" : L"";
}

// The pointer over the address at a dpi, as a user meets it: the 32-pixel money bag pointing with the
// middle of its topmost row, (15, 0), grown with the dpi. At 144 dpi, 48 pixels, and 15 x 1.5 = 22.5,
// taken to 23: the centre of pixel 15, 15.5 x 1.5 = 23.25, lies in pixel 23 (and MulDiv, like any
// rounding of halves up, gives 23 too).
struct IconPointer {
    int dpi;
    int width;
    POINT hotspot;
};
constexpr IconPointer kIconPointers[] = {{96, 32, {15, 0}}, {144, 48, {23, 0}}};

// The system's size for a dpi, as Windows 10 gives it: the program's own stand-in on older systems must
// come to the same.
int SystemMetricAt(int metric, int dpi) {
    using Function = int(WINAPI*)(int, UINT);
    static const auto function = reinterpret_cast<Function>(
        reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetSystemMetricsForDpi")));
    // Before Windows 10, the sizes of the system's dpi grow with the window's.
    return function ? function(metric, static_cast<UINT>(dpi)) : MulDiv(GetSystemMetrics(metric), dpi, kBaseDpi);
}

std::vector<WalkCase> ControlCases() {
    std::vector<WalkCase> cases;
    for (const WindowDescription* description : ProgramWindows()) {
        for (int dpi : {96, 144}) {
            for (const ControlDescription& control : description->controls) {
                cases.push_back({std::string(description->name), std::string(control.name), dpi});
            }
        }
    }
    return cases;
}

std::vector<WalkCase> WindowCases() {
    std::vector<WalkCase> cases;
    for (const WindowDescription* description : ProgramWindows()) {
        for (int dpi : {96, 144}) {
            cases.push_back({std::string(description->name), "", dpi});
        }
    }
    return cases;
}

std::string CaseName(const testing::TestParamInfo<WalkCase>& info) {
    return info.param.window + "_" + (info.param.control.empty() ? "Window" : info.param.control) + "_" +
           std::to_string(info.param.dpi);
}

// The box around the pixels of an area for which `wanted` holds.
template <typename Predicate>
std::optional<RECT> BoxAround(const WindowPicture& picture, const RECT& area, Predicate wanted) {
    std::optional<RECT> box;
    for (LONG y = area.top; y < area.bottom; ++y) {
        for (LONG x = area.left; x < area.right; ++x) {
            if (wanted(picture.At(x, y))) {
                box = box ? RECT{std::min(box->left, x), std::min(box->top, y), std::max(box->right, x + 1),
                                 std::max(box->bottom, y + 1)}
                          : RECT{x, y, x + 1, y + 1};
            }
        }
    }
    return box;
}

// The box around the pixels of an area nearer the ink than the background.
std::optional<RECT> InkBox(const WindowPicture& picture, const RECT& area, COLORREF ink, COLORREF back) {
    return BoxAround(picture, area, [&](COLORREF colour) { return Distance(colour, ink) < Distance(colour, back); });
}

// The colour most pixels of an area have.
COLORREF MostCommon(const WindowPicture& picture, const RECT& area) {
    std::map<COLORREF, int> counts;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            ++counts[picture.At(x, y)];
        }
    }
    const auto most = std::max_element(counts.begin(), counts.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    return most == counts.end() ? CLR_INVALID : most->first;
}

}  // namespace

void PrintTo(const PixelRect& r, std::ostream* out) {
    *out << "(" << r.left << ", " << r.top << ") " << r.width << "x" << r.height;
}

// The windows of the program, with the system's colours set apart from each other for the suite.
class WindowsFixture : public Form1Fixture {
protected:
    static void SetUpTestSuite() {
        std::vector<int> names;
        std::vector<COLORREF> colours;
        for (const auto& [described, set] : SetApart()) {
            names.push_back(set.first);
            colours.push_back(set.second);
            saved_.push_back(GetSysColor(set.first));
        }
        SetSysColors(static_cast<int>(names.size()), names.data(), colours.data());
    }
    static void TearDownTestSuite() {
        std::vector<int> names;
        for (const auto& [described, set] : SetApart()) {
            names.push_back(set.first);
        }
        SetSysColors(static_cast<int>(names.size()), names.data(), saved_.data());
        saved_.clear();
    }

    // The window of that name, shown in front, at `dpi`.
    HWND Open(const std::string& name, int dpi) {
        HWND window = form_->Handle();
        if (name == "About") {
            window = OpenAbout()->Handle();
        } else if (name == "Progress") {
            progress_ = std::make_unique<ProgressWindow>(form_->Handle(), [] {});
            window = progress_->Handle();
        }
        SetForegroundWindow(window);
        if (dpi != kBaseDpi) {
            RECT frame{};
            GetWindowRect(window, &frame);
            RECT suggested = SuggestedRect(window, Described(name), dpi, {frame.left, frame.top});
            SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
        }
        UpdateWindow(window);
        Pump();
        return window;
    }
    const BuiltWindow& ControlsOf(const std::string& name) const {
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
    static inline std::vector<COLORREF> saved_;
};

class Win32WindowWalk : public WindowsFixture, public testing::WithParamInterface<WalkCase> {};

TEST_P(Win32WindowWalk, WindowAsDescribed) {
    const WalkCase& c = GetParam();
    const WindowDescription& description = Described(c.window);
    HWND window = Open(c.window, c.dpi);
    EXPECT_EQ(ControlsOf(c.window).Dpi(), c.dpi);
    EXPECT_EQ(WindowText(window), ToWide(description.title));
    RECT client{};
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, TwipsToPixels(description.client.width, c.dpi));
    EXPECT_EQ(client.bottom, TwipsToPixels(description.client.height, c.dpi));
    // Sized by the user, and maximised, only when it is described so.
    EXPECT_EQ(FrameHits(window).count(HTRIGHT) == 1, description.resizable);
    EXPECT_EQ((GetWindowLongPtrW(window, GWL_STYLE) & WS_MAXIMIZEBOX) != 0, description.resizable);
    // Its title bar offers to minimise the program's own windows, each in the task bar, and not the
    // progress window, which stands for its main window while a run lasts.
    const bool minimisable = c.window != "Progress";
    EXPECT_EQ(FrameHits(window).count(HTMINBUTTON) == 1, minimisable);
    EXPECT_EQ((GetWindowLongPtrW(window, GWL_STYLE) & WS_MINIMIZEBOX) != 0, minimisable);
    if (description.position && c.dpi == kBaseDpi) {
        POINT corner{0, 0};
        ClientToScreen(window, &corner);
        EXPECT_EQ(corner.x, TwipsToPixels(description.position->left, c.dpi));
        EXPECT_EQ(corner.y, TwipsToPixels(description.position->top, c.dpi));
    }
    // The described background, where no control lies.
    EXPECT_EQ(WindowPicture(window).At(2, 2), Shows(description.background));
    // The money bag, at the system's icon sizes for the dpi: the window's own icon, or where it has none,
    // its class's, as the system shows it.
    for (auto [which, metric, ofClass] : {std::tuple<WPARAM, int, int>{ICON_BIG, SM_CXICON, GCLP_HICON},
                                          std::tuple<WPARAM, int, int>{ICON_SMALL, SM_CXSMICON, GCLP_HICONSM}}) {
        auto icon = reinterpret_cast<HICON>(SendMessageW(window, WM_GETICON, which, 0));
        if (!icon) {
            icon = reinterpret_cast<HICON>(GetClassLongPtrW(window, ofClass));
        }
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
}

INSTANTIATE_TEST_SUITE_P(Windows, Win32WindowWalk, testing::ValuesIn(WindowCases()), CaseName);

class Win32Walk : public WindowsFixture, public testing::WithParamInterface<WalkCase> {};

// Each control as made: its place, its text, its font, what names it and the pointer over it.
TEST_P(Win32Walk, EveryControlAsDescribed) {
    const WalkCase& c = GetParam();
    const WindowDescription& description = Described(c.window);
    HWND window = Open(c.window, c.dpi);
    const BuiltWindow& controls = ControlsOf(c.window);
    EXPECT_EQ(controls.Dpi(), c.dpi);
    const ControlDescription& described = description.Control(c.control);
    HWND control = controls.Handle(described.name);
    ASSERT_TRUE(control);
    EXPECT_EQ(GetParent(control), window);
    EXPECT_EQ(GetDlgCtrlID(control), BuiltWindow::ControlId(description, described.name));
    EXPECT_EQ(InClient(control, window), ToPixels(description.InClientArea(described), c.dpi));
    EXPECT_TRUE(IsWindowVisible(control));

    // What a person reads, and what a screen reader says for a picture.
    EXPECT_EQ(WindowText(control),
              ToWide(described.kind == ControlKind::Picture ? described.accessibleName : described.text));

    auto font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
    if (described.font) {
        ASSERT_TRUE(font);
        LOGFONTW logical{};
        GetObjectW(font, sizeof logical, &logical);
        // The face a Windows user sees for the described one, asked for by its name.
        const std::wstring windowsFace = WindowsFace(described.font->face);
        EXPECT_EQ(std::wstring(logical.lfFaceName), windowsFace) << described.font->face;
        // The described face, or one that the system draws in outline and that takes the same room.
        const std::wstring face = ToWide(described.font->face);
        if (std::wstring(logical.lfFaceName) != face) {
            const PlainFace asked = DrawnPlainly(logical.lfFaceName);
            const PlainFace plain = DrawnPlainly(face);
            EXPECT_TRUE(asked.outline) << ToUtf8(logical.lfFaceName);
            EXPECT_NEAR(asked.width, plain.width, plain.width / 10) << ToUtf8(logical.lfFaceName);
        }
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
        // Drawn in that face itself, not in one the system takes for a face it lacks: Windows has both;
        // under wine, the prefix has them by their metric twins (tools/wine.sh).
        EXPECT_EQ(std::wstring(drawn), windowsFace) << described.font->face;
        EXPECT_NEAR(metrics.tmHeight - metrics.tmInternalLeading, -logical.lfHeight, 1) << "drawn in " << ToUtf8(drawn);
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
        const auto expected = std::find_if(std::begin(kIconPointers), std::end(kIconPointers),
                                           [&](const IconPointer& pointer) { return pointer.dpi == c.dpi; });
        ASSERT_NE(expected, std::end(kIconPointers)) << c.dpi;
        EXPECT_EQ(bitmap.bmWidth, expected->width);
        EXPECT_FALSE(info.fIcon);
        EXPECT_EQ(info.xHotspot, static_cast<DWORD>(expected->hotspot.x));
        EXPECT_EQ(info.yHotspot, static_cast<DWORD>(expected->hotspot.y));
    }
}

// Each control as drawn, in the picture of its window: its colours, the one right behind its text, its
// edges, a frame's caption, the picture's size, the bar's fill, where its text stands, and its face.
TEST_P(Win32Walk, EveryControlDrawnAsDescribed) {
    const WalkCase& c = GetParam();
    const WindowDescription& description = Described(c.window);
    HWND window = Open(c.window, c.dpi);
    const ControlDescription& described = description.Control(c.control);
    HWND control = ControlsOf(c.window).Handle(described.name);
    ASSERT_TRUE(control);
    const RECT rect = Expected(description, described, c.dpi);
    const COLORREF text = Shows(described.textColour);
    const COLORREF back = Shows(described.backColour);
    const COLORREF windowColour = Shows(SystemColour::Window);
    {
        const WindowPicture picture(window);
        switch (described.kind) {
        case ControlKind::Label:
        case ControlKind::PushButton:
            // The background away from the text, and the text in its colour.
            EXPECT_EQ(picture.At(rect.right - 4, rect.bottom - 4), back);
            if (!described.text.empty()) {
                EXPECT_GT(picture.Count(rect, text), 0);
            }
            break;
        case ControlKind::EntryBox: {
            // Inside its sunken edge, the box's own colour.
            EXPECT_EQ(picture.At(rect.right - 4, rect.bottom - 4), back);
            const int middleX = (rect.left + rect.right) / 2;
            const int middleY = (rect.top + rect.bottom) / 2;
            const int inside = Brightness(back);
            // Its outermost ring in one colour all round, which stands out of the box and of the window
            // (checked in every scheme with the texts); within it, shaded above and on the left, lit below
            // and on the right, as a box pressed into the window.
            const COLORREF ring = picture.At(rect.left, middleY);
            EXPECT_EQ(picture.At(middleX, rect.top), ring);
            EXPECT_EQ(picture.At(rect.right - 1, middleY), ring);
            EXPECT_EQ(picture.At(middleX, rect.bottom - 1), ring);
            for (int depth : {1}) {
                const int left = Brightness(picture.At(rect.left + depth, middleY));
                const int top = Brightness(picture.At(middleX, rect.top + depth));
                EXPECT_LT(left, inside) << depth;
                EXPECT_LT(top, inside) << depth;
                EXPECT_GT(Brightness(picture.At(rect.right - 1 - depth, middleY)), left) << depth;
                EXPECT_GT(Brightness(picture.At(middleX, rect.bottom - 1 - depth)), top) << depth;
            }
            break;
        }
        case ControlKind::Frame: {
            // Its inside in its colour, and its caption, in its colour, on its own colour over the edge,
            // indented by 120 twips and padded by 30: 150 twips of 1440 an inch, 10 pixels at 96 dpi
            // and 15 at 144.
            EXPECT_EQ(picture.At(rect.right - 4, rect.bottom - 4), back);
            const int captionHeight = PointsToPixels(described.font->points, c.dpi);
            const auto caption =
                InkColumns(picture, {rect.left, rect.top, rect.right, rect.top + captionHeight}, text, back);
            ASSERT_TRUE(caption);
            const int start = c.dpi == 96 ? 10 : 15;
            EXPECT_GE(caption->first - rect.left, start);
            EXPECT_LE(caption->first - rect.left, start + 2);
            const auto ink = InkBox(picture, {rect.left, rect.top, rect.right, rect.top + captionHeight}, text, back);
            ASSERT_TRUE(ink);
            EXPECT_EQ(MostCommon(picture, *ink), back) << "behind the caption";
            break;
        }
        case ControlKind::Picture: {
            // The banknote, 220 x 224 pixels at 96 dpi, drawn from the top-left corner at its own size
            // grown with the dpi (330 x 336 at 144); the window colour beyond it. The banknote has no
            // pixel of the window colour as this suite sets it.
            const int width = c.dpi == 96 ? 220 : 330;
            const int height = c.dpi == 96 ? 224 : 336;
            const auto drawn = BoxAround(picture, rect, [&](COLORREF colour) { return colour != windowColour; });
            ASSERT_TRUE(drawn);
            EXPECT_EQ(drawn->left, rect.left);
            EXPECT_EQ(drawn->top, rect.top);
            EXPECT_EQ(drawn->right - drawn->left, width);
            EXPECT_EQ(drawn->bottom - drawn->top, height);
            EXPECT_EQ(picture.At(rect.right - 2, rect.bottom - 2), windowColour);
            // Much of it, not all, differs from white, on which it is drawn.
            EXPECT_GT((rect.right - rect.left) * (rect.bottom - rect.top) - picture.Count(rect, RGB(255, 255, 255)),
                      1000);
            break;
        }
        case ControlKind::ProgressBar: {
            // Half way, 500 of the bar's 1000 steps, half of it filled: in the colour of its left end, which
            // is not its track's, at its right end.
            progress_->SetProgress(500);
            const WindowPicture half(window);
            const int middleY = (rect.top + rect.bottom) / 2;
            const COLORREF fill = half.At(rect.left + 2, middleY);
            EXPECT_NE(fill, half.At(rect.right - 3, middleY));
            const int filled = half.Count({rect.left, middleY, rect.right, middleY + 1}, fill);
            EXPECT_NEAR(filled, (rect.right - rect.left) / 2, (rect.right - rect.left) / 10);
            break;
        }
        }
    }

    // Where a text stands in its control, and the colour right behind it: a figure written into a box or
    // a result, a label's own text.
    if (described.kind == ControlKind::Label || described.kind == ControlKind::EntryBox) {
        if (described.text.empty()) {
            SetWindowTextW(control, L"88");
        }
        const WindowPicture picture(window);
        // Within the box's edge, away from the sides.
        const int edge = described.kind == ControlKind::EntryBox ? 3 : 0;
        const RECT inner{rect.left + edge, rect.top + edge, rect.right - edge, rect.bottom - edge};
        const auto ink = InkColumns(picture, inner, text, back);
        ASSERT_TRUE(ink);
        EXPECT_GT(picture.Count(inner, text), 0);
        // Among the strokes of the letters, the control's own background: most of the box around the ink.
        const auto box = InkBox(picture, inner, text, back);
        ASSERT_TRUE(box);
        EXPECT_EQ(MostCommon(picture, *box), back) << "behind the text";
        const int before = ink->first - inner.left;
        const int after = inner.right - 1 - ink->second;
        // Against a side: far nearer that side than the other, whatever margins the control and the glyphs
        // keep.
        switch (described.alignment.value_or(TextAlignment::Left)) {
        case TextAlignment::Left:
            EXPECT_LT(3 * before, after);
            break;
        case TextAlignment::Centre:
            // Within an eighth of the width: wine's static controls place a wrapped line a few pixels off.
            EXPECT_NEAR(before, after, (inner.right - inner.left) / 8);
            break;
        case TextAlignment::Right:
            EXPECT_LT(3 * after, before);
            break;
        }
    }

    // What the face looks like: the faces of these windows give each letter its own width, so that five
    // W's ink is several times five i's, where a typewriter face such as Courier New gives both the same
    // room. Arial's advances, 0.944 and 0.222 of the size for W and i (0.278 for a bold i), make the W's
    // at least 3.7 times as wide, Microsoft Sans Serif's about as much; Courier New's, 0.6 both, 1.1.
    if (described.kind == ControlKind::Label && described.font) {
        const auto inkWidth = [&](const wchar_t* letters) {
            SetWindowTextW(control, letters);
            const WindowPicture picture(window);
            const auto ink = InkColumns(picture, rect, text, back);
            return ink ? ink->second - ink->first + 1 : 0;
        };
        const int narrow = inkWidth(L"iiiii");
        const int wide = inkWidth(L"WWWWW");
        EXPECT_GT(narrow, 0);
        EXPECT_GT(wide, 3 * narrow) << "iiiii " << narrow << " px, WWWWW " << wide << " px";
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, Win32Walk, testing::ValuesIn(ControlCases()), CaseName);

class Win32Window : public WindowsFixture, public testing::WithParamInterface<std::string> {};

TEST_P(Win32Window, TabChainFollowsTheDescribedOrderAndMakesNoDefaultButton) {
    const WindowDescription& description = Described(GetParam());
    HWND window = Open(GetParam(), kBaseDpi);
    const BuiltWindow& controls = ControlsOf(GetParam());
    const std::vector<const ControlDescription*> order = description.TabOrder();
    const auto noDefaultButton = [&](const std::string& when) {
        for (const ControlDescription* control : order) {
            if (control->kind == ControlKind::PushButton) {
                HWND button = controls.Handle(control->name);
                EXPECT_EQ(GetWindowLongPtrW(button, GWL_STYLE) & BS_TYPEMASK, BS_PUSHBUTTON) << control->name << when;
                EXPECT_EQ(SendMessageW(button, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON, 0) << control->name << when;
            }
        }
    };
    EXPECT_EQ(GetFocus(), controls.Handle(description.FirstFocus()->name));
    noDefaultButton(" at first");
    // Once round the chain from where the focus starts, back to it, with the tab key through the
    // program's message loop.
    const auto start =
        static_cast<std::size_t>(std::find(order.begin(), order.end(), description.FirstFocus()) - order.begin());
    ASSERT_LT(start, order.size());
    for (std::size_t i = 1; i <= order.size(); ++i) {
        PressKey(VK_TAB);
        EXPECT_EQ(GetFocus(), controls.Handle(order[(start + i) % order.size()]->name)) << "after " << i << " tabs";
        noDefaultButton(" after " + std::to_string(i) + " tabs");
    }
    (void)window;
}

TEST_P(Win32Window, DpiChangeTakesTheSuggestedRectangle) {
    const WindowDescription& description = Described(GetParam());
    HWND window = Open(GetParam(), kBaseDpi);
    RECT before{};
    GetWindowRect(window, &before);
    // To a screen of 144 dpi on the right, its frame a little thicker there; then back.
    RECT larger = SuggestedRect(window, description, 144, {before.left + 300, before.top + 40});
    larger.right += 6;
    larger.bottom += 4;
    SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&larger));
    RECT now{};
    GetWindowRect(window, &now);
    EXPECT_EQ(now.left, larger.left);
    EXPECT_EQ(now.top, larger.top);
    EXPECT_EQ(now.right, larger.right);
    EXPECT_EQ(now.bottom, larger.bottom);
    EXPECT_EQ(ControlsOf(GetParam()).Dpi(), 144);
    SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(96, 96), reinterpret_cast<LPARAM>(&before));
    GetWindowRect(window, &now);
    EXPECT_EQ(now.left, before.left);
    EXPECT_EQ(now.top, before.top);
    EXPECT_EQ(now.right, before.right);
    EXPECT_EQ(now.bottom, before.bottom);
}

INSTANTIATE_TEST_SUITE_P(Windows, Win32Window, testing::Values("Form1", "About", "Progress"),
                         [](const testing::TestParamInfo<std::string>& row) { return row.param; });

namespace {

// A window of the program's kind made from a description of its own.
class TestWindow : public DescribedWindow {
public:
    explicit TestWindow(const WindowDescription& description) : DescribedWindow(description) {
        CreateDescribed(L"OrvelinTestWindow", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, nullptr,
                        WindowRole::Helper);
        ShowWindow(hwnd_, SW_SHOW);
    }
};

}  // namespace

TEST(Win32ResizableWindow, TakesASizingBorderAndAMaximiseBox) {
    static const WindowDescription resizable = [] {
        WindowDescription description = ProgressDescription();
        description.resizable = true;
        return description;
    }();
    const TestWindow window(resizable);
    ASSERT_TRUE(window.Handle());
    EXPECT_EQ(FrameHits(window.Handle()).count(HTRIGHT), 1u);
    EXPECT_TRUE(GetWindowLongPtrW(window.Handle(), GWL_STYLE) & WS_MAXIMIZEBOX);
}
