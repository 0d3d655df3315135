// The main window of the Windows front end, driven as a person drives it: figures into the boxes,
// "Calculer", the two results read back as the window shows them (the regional separator, the text
// conversions at the Windows boundary, the overflow message and its tooltip, shown when the pointer
// rests on the message). Long figures set smaller are text_fit_test's, a long calculation
// progress_window_test's.
// The rules themselves (when the results empty) are the behaviour's, tested once with it.
#include "forms/about_description.h"
#include "forms/program_texts.h"
#include "win32/regional_settings.h"
#include "window_fixture.h"
#include "worked_plans.h"

#include <commctrl.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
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

TEST(Win32RegionalSettings, DecimalSeparatorFollowsTheUser) {
    // Under wine the user's settings follow the locale the tests are started with.
    const char* region = std::getenv("LC_ALL");
    if (!region || !*region) {
        GTEST_SKIP() << "no LC_ALL to tell the expected separator";
    }
    EXPECT_EQ(RegionalDecimalSeparator(), std::string(region).rfind("fr", 0) == 0 ? "," : ".");
}
