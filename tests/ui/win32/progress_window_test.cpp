// A long calculation through the real windows: its progress window shown after the quiet time and
// advancing, its bar filled as far as the run has gone, the ways of cancelling it and the keys that do
// not, the windows meanwhile. The rules themselves (when progress shows, what cancelling does) are the
// behaviour's, tested once with it.
#include "behaviour/form1.h"
#include "forms/progress_description.h"
#include "window_fixture.h"

#include <commctrl.h>

#include <chrono>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

HWND ProgressControl(HWND progress, std::string_view name) {
    return GetDlgItem(progress, BuiltWindow::ControlId(ProgressDescription(), name));
}

}  // namespace

// On the steady clock.
class Win32Progress : public Form1Fixture {};

TEST_F(Win32Progress, LongRunShowsProgressAfterTheQuietTimeAndItAdvances) {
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
