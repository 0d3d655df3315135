// The main window of the Windows front end, driven as a person drives it: figures into the boxes,
// "Calculer", the two results read back as the window shows them (the regional separator, the text
// conversions at the Windows boundary, the overflow message and its tooltip, shown when the pointer
// rests on the message, the shrinking of long figures), and a long calculation through the real windows:
// its progress window shown after the quiet time and advancing, its bar filled as far as the run has
// gone, the ways of cancelling it, the windows meanwhile. The rules themselves (when the results empty,
// when progress shows, what cancelling does) are the behaviour's, tested once with it.
#include "forms/about_description.h"
#include "forms/form1_description.h"
#include "forms/program_texts.h"
#include "forms/progress_description.h"
#include "forms/units.h"
#include "win32/program_resources.h"
#include "window_fixture.h"
#include "worked_plans.h"

#include <commctrl.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace {

struct WorkedCase {
    std::string name;
    std::wstring capital;
    std::wstring rate;
    std::wstring payment;
    std::wstring years;
    std::wstring finalAmount;  // with a period; the French rows take a comma
    std::wstring interest;
};

void PrintTo(const WorkedCase& c, std::ostream* out) { *out << c.name; }

// The shared plans' figures are ASCII: widened character by character, not through the conversion the
// windows use.
std::wstring Widened(const char* ascii) { return std::wstring(ascii, ascii + std::strlen(ascii)); }

// The plans every layer is checked with, and the texts that only reach a box through the system's
// UTF-16.
std::vector<WorkedCase> WorkedCases() {
    std::vector<WorkedCase> cases;
    for (const WorkedPlan& plan : kWorkedPlans) {
        cases.push_back({plan.name, Widened(plan.capital), Widened(plan.rate), Widened(plan.payment),
                         Widened(plan.years), Widened(plan.finalAmount), Widened(plan.interest)});
    }
    cases.insert(cases.end(), {// A lone surrogate ends the number as any other character would.
                               WorkedCase{"LoneSurrogate",
                                          L"100\xD800"
                                          L"9",
                                          L"12", L"10", L"1", L"250.7758", L"20.7758"},
                               WorkedCase{"FullWidthDigitsAreNoDigits", L"\xFF11\xFF12", L"0", L"0", L"0", L"0", L"0"},
                               WorkedCase{"NoBreakSpaceEnds",
                                          L"1\x00A0"
                                          L"5",
                                          L"0", L"0", L"0", L"1", L"0"}});
    return cases;
}

std::wstring WithSeparator(std::wstring text, const std::string& separator) {
    const std::size_t at = text.find(L'.');
    return at == std::wstring::npos ? text : text.replace(at, 1, ToWide(separator));
}

LONG FontHeight(HWND control) {
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof font, &font);
    return -font.lfHeight;
}

// What the tooltip shows once the pointer rests on `control`, moved there by the system's input: its text
// as soon as it is visible, within 5 s; nothing when none shows. The pointer goes back where it was.
std::wstring TipOnHover(HWND tooltip, HWND control) {
    POINT before{};
    GetCursorPos(&before);
    const POINT centre = CentreOf(control);
    MouseTo({centre.x - 1, centre.y});
    MouseTo(centre);
    std::wstring shown;
    for (const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
         shown.empty() && std::chrono::steady_clock::now() < until;) {
        Pump();
        if (IsWindowVisible(tooltip)) {
            shown = WindowText(tooltip);
        }
    }
    MouseTo(before);
    return shown;
}

HWND ProgressControl(HWND progress, std::string_view name) {
    return GetDlgItem(progress, BuiltWindow::ControlId(ProgressDescription(), name));
}

}  // namespace

class Win32WorkedResults : public Form1Fixture,
                           public testing::WithParamInterface<std::tuple<WorkedCase, std::string>> {
protected:
    Win32WorkedResults() : Form1Fixture(std::get<1>(GetParam())) {}
};

TEST_P(Win32WorkedResults, TypedFiguresGiveTheResultTexts) {
    const WorkedCase& c = std::get<0>(GetParam());
    EnterPlan(c.capital, c.rate, c.payment, c.years);
    Click("Command1");
    EXPECT_EQ(Shown("Label7"), WithSeparator(c.finalAmount, separator_));
    EXPECT_EQ(Shown("Label10"), WithSeparator(c.interest, separator_));
}

INSTANTIATE_TEST_SUITE_P(Plans, Win32WorkedResults,
                         testing::Combine(testing::ValuesIn(WorkedCases()),
                                          testing::Values(std::string("."), std::string(","))),
                         [](const testing::TestParamInfo<std::tuple<WorkedCase, std::string>>& row) {
                             return std::get<0>(row.param).name +
                                    (std::get<1>(row.param)[0] == ',' ? "French" : "English");
                         });

class Win32Form1 : public Form1Fixture {};

TEST_F(Win32Form1, StartsEmptyWithFocusInFirstBox) {
    for (const char* box : {"Text1", "Text2", "Text3", "Text4"}) {
        EXPECT_EQ(Shown(box), L"") << box;
    }
    EXPECT_EQ(Shown("Label7"), L"");
    EXPECT_EQ(Shown("Label10"), L"");
    EXPECT_EQ(GetFocus(), Control("Text1"));
}

TEST_F(Win32Form1, KeysTypedIntoABoxAreEdits) {
    EnterPlan(L"100", L"12", L"10", L"");
    SetFocus(Control("Text4"));
    PostMessageW(Control("Text4"), WM_CHAR, L'2', 1);
    Pump();
    EXPECT_EQ(Shown("Text4"), L"2");
    Click("Command1");
    EXPECT_EQ(Shown("Label7"), L"409,4055");
    PostMessageW(Control("Text4"), WM_CHAR, VK_BACK, 1);
    Pump();
    EXPECT_EQ(Shown("Text4"), L"");
    EXPECT_EQ(Shown("Label7"), L"");
}

// What Form1 sets through its front end replaces what was typed, and the box reports the change as typing
// does; the text the box shows already is no change.
TEST_F(Win32Form1, SetTextReplacesTypedTextAndReportsOnlyAChange) {
    EnterPlan(L"", L"12", L"10", L"1");
    SetFocus(Control("Text1"));
    // The virtual keys of the digits are their characters.
    for (const wchar_t digit : std::wstring_view(L"100")) {
        PressKey(digit);
    }
    ASSERT_EQ(Shown("Text1"), L"100");
    Click("Command1");
    ASSERT_EQ(Shown("Label7"), L"250,7758");
    FrontEnd& frontEnd = *form_;
    frontEnd.SetText(ControlRole::CapitalInput, "100");
    Pump();
    EXPECT_EQ(Shown("Label7"), L"250,7758");
    frontEnd.SetText(ControlRole::CapitalInput, "");
    Pump();
    EXPECT_EQ(Shown("Text1"), L"");
    EXPECT_EQ(Shown("Label7"), L"");
    EXPECT_EQ(Shown("Label10"), L"");
}

TEST_F(Win32Form1, OverflowShowsItsMessageAndTooltip) {
    EnterPlan(L"1e400", L"0", L"0", L"1");
    Click("Command1");
    EXPECT_EQ(Shown("Label7"), ToWide(kOverflowText));
    EXPECT_EQ(Shown("Label10"), L"");
    wchar_t tip[512] = {};
    TOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.hwnd = form_->Handle();
    tool.uId = reinterpret_cast<UINT_PTR>(Control("Label7"));
    tool.lpszText = tip;
    SendMessageW(form_->Tooltip(), TTM_GETTEXTW, 512, reinterpret_cast<LPARAM>(&tool));
    EXPECT_EQ(std::wstring(tip), ToWide(kOverflowTip));
    // And shows when the pointer rests on the message.
    EXPECT_EQ(TipOnHover(form_->Tooltip(), Control("Label7")), ToWide(kOverflowTip));
    // The figures stay as typed, and a corrected one calculates again, with no tooltip left.
    EXPECT_EQ(Shown("Text1"), L"1e400");
    SetText("Text1", L"1e4");
    Click("Command1");
    EXPECT_EQ(Shown("Label7"), L"10000");
    tip[0] = L'\0';
    SendMessageW(form_->Tooltip(), TTM_GETTEXTW, 512, reinterpret_cast<LPARAM>(&tool));
    EXPECT_EQ(std::wstring(tip), L"");
}

TEST_F(Win32Form1, OverflowTipWrapsAtTwiceTheFigureAtEveryDpi) {
    EnterPlan(L"1e400", L"0", L"0", L"1");
    Click("Command1");
    ASSERT_TRUE(form_->Tooltip());
    // Twice the figure's 2775 twips: 5550 twips, 370 pixels at 96 dpi and 555 at 144.
    EXPECT_EQ(SendMessageW(form_->Tooltip(), TTM_GETMAXTIPWIDTH, 0, 0), 370);
    HWND window = form_->Handle();
    RECT before{};
    GetWindowRect(window, &before);
    RECT larger{before.left, before.top, before.left + 3 * (before.right - before.left) / 2,
                before.top + 3 * (before.bottom - before.top) / 2};
    SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&larger));
    EXPECT_EQ(SendMessageW(form_->Tooltip(), TTM_GETMAXTIPWIDTH, 0, 0), 555);
    SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(96, 96), reinterpret_cast<LPARAM>(&before));
    EXPECT_EQ(SendMessageW(form_->Tooltip(), TTM_GETMAXTIPWIDTH, 0, 0), 370);
}

TEST_F(Win32Form1, OverflowTipKeepsItsSignsWithTheirWords) {
    EnterPlan(L"1e400", L"0", L"0", L"1");
    Click("Command1");
    ASSERT_TRUE(form_->Tooltip());
    // The tooltip wraps its lines as DrawText does. Each guillemet with the word inside it, and each colon
    // with the word before it, drawn in the tooltip's font one pixel narrower than it is, stays on one
    // line: the system never breaks at the sign's space, at whatever width the tip wraps.
    HDC dc = GetDC(form_->Tooltip());
    ASSERT_TRUE(dc);
    const auto font = reinterpret_cast<HFONT>(SendMessageW(form_->Tooltip(), WM_GETFONT, 0, 0));
    const HGDIOBJ previous = font ? SelectObject(dc, font) : nullptr;
    TEXTMETRICW metrics{};
    ASSERT_TRUE(GetTextMetricsW(dc, &metrics));
    const std::wstring tip = ToWide(kOverflowTip);
    std::vector<std::wstring> held;
    for (std::size_t at = 0; at < tip.size(); ++at) {
        if (tip[at] == L'\u00ab') {
            // From the sign to the end of the word after it, past the one space between them.
            held.push_back(tip.substr(at, tip.find(L' ', at + 2) - at));
        } else if ((tip[at] == L'\u00bb' || tip[at] == L':') && at >= 2) {
            // From the start of the word before it, past the one space between them, to the sign.
            const std::size_t blank = tip.rfind(L' ', at - 2);
            const std::size_t start = blank == std::wstring::npos ? 0 : blank + 1;
            held.push_back(tip.substr(start, at + 1 - start));
        }
    }
    EXPECT_EQ(held.size(), 3U);
    for (const std::wstring& text : held) {
        SIZE whole{};
        ASSERT_TRUE(GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &whole));
        RECT drawn{0, 0, whole.cx - 1, 0};
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &drawn, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
        EXPECT_EQ(drawn.bottom, metrics.tmHeight) << ToUtf8(text);
    }
    if (previous) {
        SelectObject(dc, previous);
    }
    ReleaseDC(form_->Tooltip(), dc);
}

TEST_F(Win32Form1, ResultsShrinkOnlyWhenTheyWouldNotFit) {
    const LONG full = PointsToPixels(Form1Description().Control("Label7").font->points, kBaseDpi);
    EnterPlan(L"250.7758", L"", L"", L"");
    Click("Command1");
    EXPECT_EQ(FontHeight(Control("Label7")), full);
    EXPECT_EQ(FontHeight(Control("Label10")), full);
    EnterPlan(L"-922337203685477.625", L"", L"", L"");
    Click("Command1");
    EXPECT_EQ(Shown("Label7"), L"-922337203685477,5808");
    EXPECT_LT(FontHeight(Control("Label7")), full);
    // The capital rounds away to nothing: all of it shows as negative interest, in fifteen digits.
    EnterPlan(L"0.000012345678901234", L"", L"", L"");
    Click("Command1");
    EXPECT_EQ(Shown("Label7"), L"0");
    EXPECT_EQ(FontHeight(Control("Label7")), full);
    EXPECT_EQ(Shown("Label10"), L"-1,2345678901234E-05");
    EXPECT_LT(FontHeight(Control("Label10")), full);
    // Whatever the size, the whole figure fits its label.
    for (const char* name : {"Label7", "Label10"}) {
        const WindowDc dc(Control(name));
        const SelectedObject font(dc.Get(), reinterpret_cast<HFONT>(SendMessageW(Control(name), WM_GETFONT, 0, 0)));
        const std::wstring text = Shown(name);
        SIZE extent{};
        GetTextExtentPoint32W(dc.Get(), text.c_str(), static_cast<int>(text.size()), &extent);
        RECT room{};
        GetClientRect(Control(name), &room);
        EXPECT_LE(extent.cx, room.right) << name;
    }
}

TEST_F(Win32Form1, LongRunShowsProgressAfterTheQuietTimeAndItAdvances) {
    EnterPlan(L"100", L"0", L"1", kEndlessYears);
    std::wstring title;
    std::wstring label;
    std::wstring button;
    bool formDisabled = false;
    bool ownedByForm = false;
    LRESULT first = -1;
    LRESULT later = -1;
    std::chrono::steady_clock::time_point shown;
    WhenProgressShows watch([&](HWND progress) {
        HWND bar = ProgressControl(progress, "ProgressBar1");
        if (first < 0) {
            shown = std::chrono::steady_clock::now();
            title = WindowText(progress);
            label = WindowText(ProgressControl(progress, "Label1"));
            button = WindowText(ProgressControl(progress, "Command1"));
            formDisabled = !IsWindowEnabled(form_->Handle());
            ownedByForm = GetWindow(progress, GW_OWNER) == form_->Handle();
            first = SendMessageW(bar, PBM_GETPOS, 0, 0);
            return false;
        }
        if (std::chrono::steady_clock::now() - shown < std::chrono::milliseconds(400)) {
            return false;
        }
        later = SendMessageW(bar, PBM_GETPOS, 0, 0);
        // "Annuler", clicked with the mouse.
        MouseTo(CentreOf(ProgressControl(progress, "Command1")));
        MouseButton(true);
        MouseButton(false);
        return true;
    });
    const ProgressWatchdog watchdog(10000);
    Click("Command1");
    ASSERT_TRUE(watch.Ran());
    EXPECT_FALSE(watchdog.Fired());
    // Quiet for its time, then shown within a few slices and the watch's own ticks.
    EXPECT_GE(watch.ShownAfter(), kQuietTime);
    EXPECT_LT(watch.ShownAfter(), kQuietTime + std::chrono::milliseconds(1500));
    EXPECT_EQ(title, L"Orvelin");
    EXPECT_EQ(label, L"Calcul en cours…");
    EXPECT_EQ(button, L"Annuler");
    EXPECT_TRUE(formDisabled);
    EXPECT_TRUE(ownedByForm);
    EXPECT_GE(first, 0);
    EXPECT_GT(later, first);
    EXPECT_EQ(Shown("Label7"), L"");
    EXPECT_EQ(Shown("Text4"), kEndlessYears);
    EXPECT_TRUE(IsWindowEnabled(form_->Handle()));
    EXPECT_EQ(VisibleOfClass(L"OrvelinProgress"), nullptr);
    // The window is usable again and the next calculation is right.
    SetText("Text4", L"1");
    Click("Command1");
    EXPECT_EQ(Shown("Label7"), L"113");
}

// With a clock on which the quiet time is over at once, so that the progress window shows at the first
// slice.
class Win32LongRun : public Form1Fixture {
protected:
    Win32LongRun() : Form1Fixture(",", LeapingClock()) {}

    // An endless plan, `stop` done once its progress window shows: the run must end by it, before the
    // watchdog, leaving no progress window, both results empty and the main window taking input again.
    void ExpectStoppedBy(const std::function<void(HWND progress)>& stop) {
        EnterPlan(L"100", L"0", L"1", kEndlessYears);
        WhenProgressShows watch([&](HWND progress) {
            stop(progress);
            return true;
        });
        const ProgressWatchdog watchdog(5000);
        Click("Command1");
        EXPECT_TRUE(watch.Ran());
        EXPECT_FALSE(watchdog.Fired());
        EXPECT_EQ(VisibleOfClass(L"OrvelinProgress"), nullptr);
        EXPECT_EQ(Shown("Label7"), L"");
        EXPECT_TRUE(IsWindowEnabled(form_->Handle()));
    }
};

struct CancelCase {
    const char* name;
    std::function<void(HWND progress)> cancel;
};

void PrintTo(const CancelCase& c, std::ostream* out) { *out << c.name; }

class Win32CancelWays : public Win32LongRun, public testing::WithParamInterface<CancelCase> {};

TEST_P(Win32CancelWays, StopTheRun) {
    ExpectStoppedBy([](HWND progress) {
        SetForegroundWindow(progress);
        Pump();
        GetParam().cancel(progress);
    });
    EXPECT_TRUE(IsWindowVisible(form_->Handle()));
    // The progress window had the keyboard: the main window has it back, to type the next figures.
    EXPECT_EQ(GetForegroundWindow(), form_->Handle());
    EXPECT_EQ(GetActiveWindow(), form_->Handle());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, Win32CancelWays,
    testing::Values(CancelCase{"Escape", [](HWND) { PressKey(VK_ESCAPE); }},
                    CancelCase{"CloseBox", [](HWND progress) { SendMessageW(progress, WM_SYSCOMMAND, SC_CLOSE, 0); }},
                    CancelCase{"AnnulerClicked",
                               [](HWND progress) {
                                   MouseTo(CentreOf(ProgressControl(progress, "Command1")));
                                   MouseButton(true);
                                   MouseButton(false);
                               }}),
    [](const testing::TestParamInfo<CancelCase>& row) { return std::string(row.param.name); });

// Held with Shift or Ctrl, Escape leaves the run going, as do Enter and Space on "Annuler"; Escape alone,
// after them, cancels it. One key at each tick of the watch, which ticks only between the run's slices,
// each of which ends a cancelled run.
TEST_F(Win32LongRun, AKeyWithAModifierCancelsNothing) {
    struct Combination {
        const char* name;
        UINT key;
        std::vector<WORD> held;
    };
    const std::vector<Combination> keys = {{"Shift+Escape", VK_ESCAPE, {VK_SHIFT}},
                                           {"Ctrl+Escape", VK_ESCAPE, {VK_CONTROL}},
                                           {"Ctrl+Enter", VK_RETURN, {VK_CONTROL}},
                                           {"Shift+Space", VK_SPACE, {VK_SHIFT}}};
    EnterPlan(L"100", L"0", L"1", kEndlessYears);
    std::size_t pressed = 0;
    WhenProgressShows watch([&](HWND progress) {
        if (pressed == 0) {
            SetForegroundWindow(progress);
            Pump();
        }
        if (pressed < keys.size()) {
            TypeKey(keys[pressed].key, keys[pressed].held);
        } else {
            TypeKey(VK_ESCAPE);
        }
        return ++pressed > keys.size();
    });
    const ProgressWatchdog watchdog(5000);
    Click("Command1");
    EXPECT_FALSE(watchdog.Fired());
    const std::string endedBy = pressed == 0 ? "nothing" : pressed > keys.size() ? "Escape" : keys[pressed - 1].name;
    EXPECT_EQ(endedBy, "Escape");
    EXPECT_EQ(VisibleOfClass(L"OrvelinProgress"), nullptr);
    EXPECT_EQ(Shown("Label7"), L"");
}

// The system asks the program to end during a run: the run stops at its next slice, as a cancel does,
// and the request is left for the program's message loop, which ends the program with its status.
TEST_F(Win32LongRun, RequestToEndStopsTheRunAndIsLeftForTheLoop) {
    ExpectStoppedBy([](HWND) { PostQuitMessage(7); });
    EXPECT_EQ(TakeQuitRequest(), 7);
}

// Half way through its months, half of the bar filled, in the picture of the progress window. A plan of
// 174 763 years, 2 097 156 months, with its first pause after a slice of 2^20 = 1 048 576 of them,
// 0.49999905 of the run, where the tick of the watch comes.
TEST_F(Win32LongRun, BarFilledAsFarAsTheRunHasGone) {
    EnterPlan(L"100", L"0", L"1", L"174763");
    std::optional<double> filled;
    WhenProgressShows watch([&](HWND progress) {
        HWND bar = ProgressControl(progress, "ProgressBar1");
        RECT rect{};
        GetWindowRect(bar, &rect);
        MapWindowPoints(HWND_DESKTOP, progress, reinterpret_cast<POINT*>(&rect), 2);
        const WindowPicture picture(progress);
        const int middle = (rect.top + rect.bottom) / 2;
        // The fill's colour is the one at the bar's left end, and not its track's, at its right end.
        const COLORREF fill = picture.At(rect.left + 2, middle);
        const int highlighted = fill == picture.At(rect.right - 3, middle)
                                    ? 0
                                    : picture.Count({rect.left, middle, rect.right, middle + 1}, fill);
        filled = static_cast<double>(highlighted) / (rect.right - rect.left);
        SendMessageW(progress, WM_SYSCOMMAND, SC_CLOSE, 0);
        return true;
    });
    // The watch's tick is due before the run starts, so that the first pause lets it through.
    Sleep(50);
    const ProgressWatchdog watchdog(5000);
    Click("Command1");
    ASSERT_TRUE(watch.Ran());
    EXPECT_FALSE(watchdog.Fired());
    ASSERT_TRUE(filled);
    EXPECT_NEAR(*filled, 0.5, 0.1);
}

TEST_F(Win32LongRun, AboutStaysUsableAndClosingEndsTheRun) {
    AboutWindow* about = OpenAbout();
    ASSERT_TRUE(about);
    HWND aboutWindow = about->Handle();
    HWND ok = about->Controls().Handle("CommandOK");
    EnterPlan(L"100", L"0", L"1", kEndlessYears);
    bool aboutEnabled = false;
    std::chrono::steady_clock::time_point closed{};
    WhenProgressShows watch([&](HWND) {
        // The About window answers during the run; then the main window is closed.
        aboutEnabled = IsWindowEnabled(aboutWindow);
        Click(ok);
        closed = std::chrono::steady_clock::now();
        SendMessageW(form_->Handle(), WM_CLOSE, 0, 0);
        return true;
    });
    // A run of twelve billion months that the close did not end is stopped after 5 s, and seen.
    const ProgressWatchdog watchdog(5000);
    HWND form = form_->Handle();
    Click("Command1");
    const auto afterClose = std::chrono::steady_clock::now() - closed;
    EXPECT_TRUE(watch.Ran());
    EXPECT_FALSE(watchdog.Fired());
    // Ended at the next slice, well within a second of the close.
    EXPECT_LT(afterClose, std::chrono::seconds(1))
        << std::chrono::duration_cast<std::chrono::milliseconds>(afterClose).count() << " ms after the close";
    EXPECT_TRUE(aboutEnabled);
    EXPECT_FALSE(IsWindow(aboutWindow));
    EXPECT_EQ(form_->About(), nullptr);
    EXPECT_FALSE(IsWindow(form));
    EXPECT_EQ(NativeWindow::OpenProgramWindows(), 0);
    EXPECT_EQ(TakeQuitRequest(), 0);
}

TEST(Win32RegionalSettings, DecimalSeparatorFollowsTheUser) {
    // Under wine the user's settings follow the locale the tests are started with.
    const char* region = std::getenv("LC_ALL");
    if (!region || !*region) {
        GTEST_SKIP() << "no LC_ALL to tell the expected separator";
    }
    EXPECT_EQ(RegionalDecimalSeparator(), std::string(region).rfind("fr", 0) == 0 ? "," : ".");
}
