// Every text of the three windows readable in the user's colours: the windows are opened in the default
// colours, with figures typed in and a result shown, then the colours change while they are open, as
// when the user picks another scheme, and each text's ink is measured against the pixels around it as
// the screen shows them. WCAG 2 asks 4.5:1, and 3:1 for text of 18 pt (14 pt in bold) or more. In high
// contrast every background is the system's, and elsewhere a background the windows take from the system
// is the user's new one and a fixed one stays, so that a window that kept its old colours is seen even
// where they still read. Whether high contrast is on the system answers in its own structure, which offers
// it on every standard Windows without its being on. The progress bar, half done, and the boxes must be
// seen too, by WCAG 2.1's 3:1 for what is not text: the bar's track against the window around it, its
// fill against its track, a box's edge against its inside and the window around it.
#include "forms/about_description.h"
#include "forms/form1_description.h"
#include "forms/frame_caption.h"
#include "forms/program_texts.h"
#include "forms/progress_description.h"
#include "forms/units.h"
#include "win32/progress_window.h"
#include "window_fixture.h"

#include <commctrl.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <ostream>
#include <set>
#include <utility>

namespace {

// The system colours a scheme sets: those the windows take, by their Windows names.
constexpr std::array<int, 5> kSchemeColours{COLOR_WINDOW, COLOR_WINDOWTEXT, COLOR_BTNFACE, COLOR_BTNTEXT,
                                            COLOR_HOTLIGHT};

struct Scheme {
    std::string name;
    // Nothing: the colours the system has.
    std::optional<std::array<COLORREF, 5>> colours;
    // Whether a high-contrast theme is on, and the flags the system answers for it: every standard
    // Windows offers one (HCF_AVAILABLE), which is not to have it on (HCF_HIGHCONTRASTON).
    bool highContrast = false;
    DWORD highContrastFlags = HCF_AVAILABLE;
    // The system makes no brush while the windows take the colours, as when the program has used up
    // its GDI objects: each colour must show all the same.
    bool brushesRefused = false;
};

void PrintTo(const Scheme& scheme, std::ostream* out) { *out << scheme.name; }

// Each system colour of the descriptions as the user's settings have it under its Windows name: typed
// here apart from the program's own mapping (system_scheme.cpp), since whether the windows take the
// colour of the right name is what these tests check.
COLORREF SystemColorRef(SystemColour colour) {
    switch (colour) {
    case SystemColour::Window:
        return GetSysColor(COLOR_WINDOW);
    case SystemColour::WindowText:
        return GetSysColor(COLOR_WINDOWTEXT);
    case SystemColour::ButtonFace:
        return GetSysColor(COLOR_BTNFACE);
    case SystemColour::ButtonText:
        return GetSysColor(COLOR_BTNTEXT);
    case SystemColour::HotLight:
        return GetSysColor(COLOR_HOTLIGHT);
    }
    return CLR_INVALID;
}

// Windows' own "High Contrast Black" and "High Contrast White" themes, and a dark scheme of the kind
// users set up without high contrast: light text on near-black windows, the described peach and orange
// kept.
const std::vector<Scheme>& Schemes() {
    static const std::vector<Scheme> schemes{
        {"Default", std::nullopt, false},
        {"HighContrastBlack",
         std::array<COLORREF, 5>{RGB(0, 0, 0), RGB(255, 255, 255), RGB(0, 0, 0), RGB(255, 255, 255), RGB(255, 255, 0)},
         true, HCF_AVAILABLE | HCF_HIGHCONTRASTON},
        // On, though the system does not say it offers it.
        {"HighContrastWhite",
         std::array<COLORREF, 5>{RGB(255, 255, 255), RGB(0, 0, 0), RGB(255, 255, 255), RGB(0, 0, 0), RGB(0, 0, 159)},
         true, HCF_HIGHCONTRASTON},
        {"Dark",
         std::array<COLORREF, 5>{RGB(32, 32, 32), RGB(240, 240, 240), RGB(45, 45, 48), RGB(235, 235, 235),
                                 RGB(110, 170, 255)},
         false},
        {"DarkWithBrushesRefused",
         std::array<COLORREF, 5>{RGB(32, 32, 32), RGB(240, 240, 240), RGB(45, 45, 48), RGB(235, 235, 235),
                                 RGB(110, 170, 255)},
         false, HCF_AVAILABLE, true},
    };
    return schemes;
}

// WCAG 2's relative luminance and contrast ratio, written out here from its definition.
double Luminance(COLORREF colour) {
    const auto linear = [](int channel) {
        const double value = channel / 255.0;
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(GetRValue(colour)) + 0.7152 * linear(GetGValue(colour)) + 0.0722 * linear(GetBValue(colour));
}
double Contrast(COLORREF a, COLORREF b) {
    const double first = Luminance(a);
    const double second = Luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// A text as it shows: its background, the most common colour around it, and its ink, the colour of at
// least a few of its pixels that stands out most from that background.
struct Measured {
    COLORREF back = CLR_INVALID;
    COLORREF ink = CLR_INVALID;
    double ratio = 0;
};

Measured Measure(const WindowPicture& screen, const RECT& area) {
    std::map<COLORREF, int> counts;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            ++counts[screen.At(x, y)];
        }
    }
    Measured measured;
    int most = 0;
    for (const auto& [colour, count] : counts) {
        if (count > most) {
            most = count;
            measured.back = colour;
        }
    }
    measured.ratio = 1;
    measured.ink = measured.back;
    for (const auto& [colour, count] : counts) {
        const double ratio = Contrast(colour, measured.back);
        if (count >= 3 && ratio > measured.ratio) {
            measured.ratio = ratio;
            measured.ink = colour;
        }
    }
    return measured;
}

// What WCAG asks of the text as drawn: the font the control shows, which may be smaller than described.
double Required(HWND control, int dpi) {
    auto font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
    if (!font) {
        return 4.5;
    }
    LOGFONTW logical{};
    GetObjectW(font, sizeof logical, &logical);
    const double points = std::abs(logical.lfHeight) * 72.0 / dpi;
    const bool large = points >= 18.0 || (logical.lfWeight >= FW_BOLD && points >= 14.0);
    return large ? 3.0 : 4.5;
}

std::string Hex(COLORREF colour) {
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", GetRValue(colour), GetGValue(colour), GetBValue(colour));
    return text;
}

// What the system does when the user picks other colours: every top-level window hears of it.
void TellEveryWindow(UINT message, WPARAM wParam) {
    std::pair<UINT, WPARAM> what{message, wParam};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM sent) CALLBACK -> BOOL {
            const auto* heard = reinterpret_cast<const std::pair<UINT, WPARAM>*>(sent);
            SendMessageW(window, heard->first, heard->second, 0);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&what));
}

}  // namespace

// The program's entries for CreateSolidBrush and SystemParametersInfoW in this executable's import table,
// through which the windows make their brushes and ask whether a high-contrast theme is on.
extern "C" HBRUSH(WINAPI* __imp_CreateSolidBrush)(COLORREF) ORVELIN_IMPORT_ENTRY(CreateSolidBrush, 4);
extern "C" BOOL(WINAPI* __imp_SystemParametersInfoW)(UINT, UINT, void*, UINT)
    ORVELIN_IMPORT_ENTRY(SystemParametersInfoW, 16);

namespace {

// While it lives, every brush the windows ask for is refused.
class RefusedBrushes {
public:
    RefusedBrushes() { saved_ = Swap(&Refuse); }
    ~RefusedBrushes() { Swap(saved_); }
    RefusedBrushes(const RefusedBrushes&) = delete;
    RefusedBrushes& operator=(const RefusedBrushes&) = delete;

private:
    using Function = HBRUSH(WINAPI*)(COLORREF);
    static HBRUSH WINAPI Refuse(COLORREF) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    static Function Swap(Function with) { return SwapImport(__imp_CreateSolidBrush, with); }

    Function saved_ = nullptr;
};

// While it lives, the system answers these flags when asked about high contrast, as its own structure
// carries them (wine always answers none), and everything else as it would.
class HighContrastAnswer {
public:
    explicit HighContrastAnswer(DWORD flags) {
        flags_ = flags;
        real_ = SwapImport(__imp_SystemParametersInfoW, &Answer);
    }
    ~HighContrastAnswer() { SwapImport(__imp_SystemParametersInfoW, real_); }
    HighContrastAnswer(const HighContrastAnswer&) = delete;
    HighContrastAnswer& operator=(const HighContrastAnswer&) = delete;

private:
    using Function = BOOL(WINAPI*)(UINT, UINT, void*, UINT);
    static BOOL WINAPI Answer(UINT action, UINT size, void* data, UINT update) {
        if (action != SPI_GETHIGHCONTRAST) {
            return real_(action, size, data, update);
        }
        auto* settings = static_cast<HIGHCONTRASTW*>(data);
        if (!settings || settings->cbSize != sizeof *settings) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return FALSE;
        }
        settings->dwFlags = flags_;
        settings->lpszDefaultScheme = nullptr;
        return TRUE;
    }

    static inline Function real_ = nullptr;
    static inline DWORD flags_ = 0;
};

// Counts the WM_SYSCOLORCHANGE each control hears: the system tells only the top-level windows, and the
// common controls, which keep colours of their own, ask their window to pass it on.
std::map<HWND, int> colourChangesHeard;
LRESULT CALLBACK HearColourChange(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
    if (message == WM_SYSCOLORCHANGE) {
        ++colourChangesHeard[control];
    }
    return DefSubclassProc(control, message, wParam, lParam);
}
constexpr UINT_PTR kHearingId = 0xC0105;

}  // namespace

class Win32Colours : public Form1Fixture, public testing::WithParamInterface<Scheme> {
protected:
    void SetUp() override {
        for (std::size_t i = 0; i < kSchemeColours.size(); ++i) {
            saved_[i] = GetSysColor(kSchemeColours[i]);
        }
        Form1Fixture::SetUp();
    }
    void TearDown() override {
        SetSysColors(static_cast<int>(kSchemeColours.size()), kSchemeColours.data(), saved_.data());
        highContrast_.reset();
        if (form_) {
            TellEveryWindow(WM_SYSCOLORCHANGE, 0);
            TellEveryWindow(WM_SETTINGCHANGE, SPI_SETHIGHCONTRAST);
        }
        progress_.reset();
        Form1Fixture::TearDown();
    }

    // The user's new colours, told to the windows as Windows tells them.
    void Apply(const Scheme& scheme) {
        if (scheme.colours) {
            SetSysColors(static_cast<int>(kSchemeColours.size()), kSchemeColours.data(), scheme.colours->data());
        }
        std::optional<RefusedBrushes> refused;
        if (scheme.brushesRefused) {
            refused.emplace();
            EXPECT_EQ(CreateSolidBrush(RGB(1, 2, 3)), nullptr);
        }
        // Whether high contrast is on is read from the system's own structure, as the program reads it.
        highContrast_.emplace(scheme.highContrastFlags);
        TellEveryWindow(WM_SYSCOLORCHANGE, 0);
        TellEveryWindow(WM_SETTINGCHANGE, SPI_SETHIGHCONTRAST);
        for (int i = 0; i < 4; ++i) {
            Pump();
        }
    }

    std::unique_ptr<ProgressWindow> progress_;
    std::array<COLORREF, 5> saved_{};
    std::optional<HighContrastAnswer> highContrast_;
};

TEST_P(Win32Colours, EveryTextReadsAgainstItsBackground) {
    const Scheme& scheme = GetParam();
    // A plan typed in and calculated, so that the boxes hold figures and the results show.
    EnterPlan(L"10000", L"3", L"100", L"10");
    Click("Command1");
    Pump();
    ASSERT_FALSE(Shown("Label7").empty());
    AboutWindow* about = OpenAbout();
    ASSERT_TRUE(about);
    progress_ = std::make_unique<ProgressWindow>(form_->Handle(), [] {});
    ASSERT_TRUE(progress_->Handle());
    progress_->SetProgress(kProgressSteps / 2);
    // Side by side, so that none hides another; the focus on a button, so that no caret or selection
    // lies over a figure.
    SetWindowPos(about->Handle(), nullptr, 720, 20, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    SetWindowPos(progress_->Handle(), nullptr, 100, 640, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    SetFocus(Control("Command1"));
    Pump();

    const std::array<std::pair<const WindowDescription*, const BuiltWindow*>, 3> windows{
        std::pair{&Form1Description(), &form_->Controls()}, std::pair{&AboutDescription(), &about->Controls()},
        std::pair{&ProgressDescription(), &progress_->Controls()}};
    colourChangesHeard.clear();
    for (const auto& [description, controls] : windows) {
        for (const ControlDescription& control : description->controls) {
            SetWindowSubclass(controls->Handle(control.name), &HearColourChange, kHearingId, 0);
        }
    }
    Apply(scheme);
    // What is on the screen now, as it was last drawn: nothing is painted again for the copy, so that a
    // window that did not redraw itself after a change shows as it was.
    const WindowPicture screen(GetDesktopWindow(), false);
    const std::set<COLORREF> systemTexts{GetSysColor(COLOR_WINDOWTEXT), GetSysColor(COLOR_BTNTEXT),
                                         GetSysColor(COLOR_HOTLIGHT)};
    int measuredTexts = 0;
    for (const auto& [description, controls] : windows) {
        HWND window = GetParent(controls->Handle(description->controls.front().name));
        POINT origin{0, 0};
        ClientToScreen(window, &origin);
        // The window's own background, where no control lies.
        const COLORREF background = screen.At(origin.x + 2, origin.y + 2);
        if (scheme.highContrast) {
            EXPECT_EQ(Hex(background), Hex(GetSysColor(COLOR_BTNFACE))) << description->name;
        } else if (const auto* named = std::get_if<SystemColour>(&description->background)) {
            EXPECT_EQ(Hex(background), Hex(SystemColorRef(*named))) << description->name;
        }
        for (const ControlDescription& control : description->controls) {
            HWND handle = controls->Handle(control.name);
            ASSERT_TRUE(handle);
            RemoveWindowSubclass(handle, &HearColourChange, kHearingId);
            EXPECT_GE(colourChangesHeard[handle], 1) << description->name << "." << control.name;
            if (control.kind == ControlKind::ProgressBar) {
                // Down the bar's middle: the fill a quarter along, the track three quarters along, and the
                // window two pixels above the bar.
                RECT bar{};
                GetWindowRect(handle, &bar);
                const int y = (bar.top + bar.bottom) / 2;
                const COLORREF fill = screen.At(bar.left + (bar.right - bar.left) / 4, y);
                const COLORREF track = screen.At(bar.left + 3 * (bar.right - bar.left) / 4, y);
                const COLORREF around = screen.At((bar.left + bar.right) / 2, bar.top - 2);
                std::printf("contrast | %s | %s.%s track | %.2f | 3.0 | %s on %s\n", scheme.name.c_str(),
                            std::string(description->name).c_str(), std::string(control.name).c_str(),
                            Contrast(track, around), Hex(track).c_str(), Hex(around).c_str());
                std::printf("contrast | %s | %s.%s fill | %.2f | 3.0 | %s on %s\n", scheme.name.c_str(),
                            std::string(description->name).c_str(), std::string(control.name).c_str(),
                            Contrast(fill, track), Hex(fill).c_str(), Hex(track).c_str());
                EXPECT_GE(Contrast(track, around), 3.0) << "track " << Hex(track) << " on " << Hex(around);
                EXPECT_GE(Contrast(fill, track), 3.0) << "fill " << Hex(fill) << " on " << Hex(track);
            }
            if (control.kind == ControlKind::EntryBox) {
                // Half way down its left side: the edge, the inside within the system's sunken edge, and
                // the window two pixels out.
                RECT box{};
                GetWindowRect(handle, &box);
                const int y = (box.top + box.bottom) / 2;
                const COLORREF edge = screen.At(box.left, y);
                const COLORREF inside = screen.At(box.left + 3, y);
                const COLORREF around = screen.At(box.left - 2, y);
                std::printf("contrast | %s | %s.%s edge | %.2f %.2f | 3.0 | %s in %s on %s\n", scheme.name.c_str(),
                            std::string(description->name).c_str(), std::string(control.name).c_str(),
                            Contrast(edge, inside), Contrast(edge, around), Hex(edge).c_str(), Hex(around).c_str(),
                            Hex(inside).c_str());
                EXPECT_GE(Contrast(edge, inside), 3.0)
                    << control.name << ": edge " << Hex(edge) << " on " << Hex(inside);
                EXPECT_GE(Contrast(edge, around), 3.0)
                    << control.name << ": edge " << Hex(edge) << " in " << Hex(around);
            }
            if (control.kind == ControlKind::Picture || control.kind == ControlKind::ProgressBar) {
                continue;
            }
            RECT area{};
            GetWindowRect(handle, &area);
            // Where the text stands: within a box's edges and a button's edges and focus mark, on a
            // frame's caption.
            if (control.kind == ControlKind::EntryBox) {
                InflateRect(&area, -3, -3);
            } else if (control.kind == ControlKind::PushButton) {
                InflateRect(&area, -6, -6);
            } else if (control.kind == ControlKind::Frame) {
                const WindowDc dc(handle);
                const SelectedObject font(dc.Get(), reinterpret_cast<HFONT>(SendMessageW(handle, WM_GETFONT, 0, 0)));
                const std::wstring caption = WindowText(handle);
                SIZE extent{};
                GetTextExtentPoint32W(dc.Get(), caption.c_str(), static_cast<int>(caption.size()), &extent);
                const int start = area.left + TwipsToPixels(kFrameCaptionIndent + kFrameCaptionPadding, kBaseDpi);
                area = {start, area.top, start + extent.cx, area.top + extent.cy};
            }
            const Measured measured = Measure(screen, area);
            const double required = Required(handle, controls->Dpi());
            ++measuredTexts;
            std::printf("contrast | %s | %s.%s | %.2f | %.1f | ink %s on %s\n", scheme.name.c_str(),
                        std::string(description->name).c_str(), std::string(control.name).c_str(), measured.ratio,
                        required, Hex(measured.ink).c_str(), Hex(measured.back).c_str());
            EXPECT_GE(measured.ratio, required) << description->name << "." << control.name << ": ink "
                                                << Hex(measured.ink) << " on " << Hex(measured.back);
            if (scheme.highContrast) {
                // The system's colours only.
                const COLORREF expectedBack =
                    GetSysColor(control.kind == ControlKind::EntryBox ? COLOR_WINDOW : COLOR_BTNFACE);
                EXPECT_EQ(Hex(measured.back), Hex(expectedBack)) << description->name << "." << control.name;
                EXPECT_EQ(systemTexts.count(measured.ink), 1u)
                    << description->name << "." << control.name << ": ink " << Hex(measured.ink);
            } else if (const auto* named = std::get_if<SystemColour>(&control.backColour)) {
                EXPECT_EQ(Hex(measured.back), Hex(SystemColorRef(*named))) << description->name << "." << control.name;
            } else if (const auto* fixed = std::get_if<Rgb>(&control.backColour)) {
                // A fixed colour stays as described.
                const COLORREF described = RGB(fixed->red, fixed->green, fixed->blue);
                EXPECT_EQ(Hex(measured.back), Hex(described)) << description->name << "." << control.name;
            }
        }
    }
    // Labels, frame captions, boxes, results and buttons of the three windows.
    EXPECT_EQ(measuredTexts, 25);
}

INSTANTIATE_TEST_SUITE_P(Schemes, Win32Colours, testing::ValuesIn(Schemes()),
                         [](const testing::TestParamInfo<Scheme>& row) { return row.param.name; });
