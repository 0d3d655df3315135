// Every text of the three windows whole within its control, in the control's font at the dpi the
// windows are built for (tools/check_windows.sh runs these at 96 and at 144), and the results set smaller
// only when they would not fit, then at their full size again.
#include "forms/form1_description.h"
#include "forms/units.h"
#include "win32/progress_window.h"
#include "window_fixture.h"

#include <string>

namespace {

LONG FontHeight(HWND control) {
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof font, &font);
    return -font.lfHeight;
}

// The text's extent in the control's font, wrapped at the control's width where it wraps, against the
// room the control gives it: a button's edge and a frame's corners take a few pixels.
void ExpectAllFit(const BuiltWindow& controls) {
    for (const ControlDescription& described : controls.Description().controls) {
        const bool frame = described.kind == ControlKind::Frame;
        const bool button = described.kind == ControlKind::PushButton;
        if (described.kind != ControlKind::Label && !frame && !button) {
            continue;
        }
        HWND control = controls.Handle(described.name);
        const std::wstring text = WindowText(control);
        RECT room{};
        GetClientRect(control, &room);
        if (button) {
            InflateRect(&room, -4, -1);
        } else if (frame) {
            InflateRect(&room, -8, 0);
        }
        const WindowDc dc(control);
        const SelectedObject font(dc.Get(), reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
        RECT extent{0, 0, room.right - room.left, 0};
        const UINT wraps = described.wraps ? DT_WORDBREAK : DT_SINGLELINE;
        DrawTextW(dc.Get(), text.c_str(), static_cast<int>(text.size()), &extent, DT_CALCRECT | DT_NOPREFIX | wraps);
        EXPECT_LE(extent.right, room.right - room.left) << described.name << ": " << ToUtf8(text);
        EXPECT_LE(extent.bottom, room.bottom - room.top) << described.name << ": " << ToUtf8(text);
    }
}

}  // namespace

class Win32TextFit : public Form1Fixture {};

TEST_F(Win32TextFit, FixedTextsFit) {
    ExpectAllFit(form_->Controls());
    AboutWindow* about = OpenAbout();
    ASSERT_TRUE(about);
    ExpectAllFit(about->Controls());
    const ProgressWindow progress(form_->Handle(), [] {});
    ASSERT_TRUE(progress.Handle());
    Pump();
    ExpectAllFit(progress.Controls());
}

TEST_F(Win32TextFit, ResultsShrinkOnlyWhenTheyWouldNotFit) {
    const LONG full = PointsToPixels(Form1Description().Control("Label7").font->points, form_->Controls().Dpi());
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
