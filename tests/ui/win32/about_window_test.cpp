// The About window on Windows, through the real windows: "A Propos" opens one, brings it forward, "OK"
// destroys it; modeless and unowned (its picture: picture_test.cpp); the address clicked with the mouse,
// asking the shell with the program's folder, and only for a press and a release on it, the focus then
// on it; the program kept alive until its last window closes.
#include "behaviour/mail_request.h"
#include "forms/about_description.h"
#include "forms/program_identity.h"
#include "forms/units.h"
#include "window_fixture.h"

#include <shlwapi.h>

#include <algorithm>
#include <cstdio>

namespace {

int AboutWindows() {
    int count = 0;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM found) CALLBACK -> BOOL {
            wchar_t name[64] = {};
            GetClassNameW(window, name, 64);
            *reinterpret_cast<int*>(found) += std::wstring(name) == L"OrvelinAbout";
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&count));
    return count;
}

// The folder of this test's own executable, found here on its own.
std::wstring OwnFolder() {
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    PathRemoveFileSpecW(path);
    return path;
}

}  // namespace

class Win32About : public Form1Fixture {
protected:
    // Pressed on one point of the screen and released on another, as a hand on the mouse.
    void PressAndRelease(POINT press, POINT release) {
        MouseTo(press);
        MouseButton(true);
        MouseTo(release);
        MouseButton(false);
    }
};

TEST_F(Win32About, OpensOnceComesForwardAndOkDestroysIt) {
    AboutWindow* first = OpenAbout();
    ASSERT_TRUE(first);
    HWND window = first->Handle();
    EXPECT_TRUE(IsWindowVisible(window));
    EXPECT_EQ(GetForegroundWindow(), window);
    // Behind the main window, then "A Propos" again: the same window, in front.
    SetForegroundWindow(form_->Handle());
    Pump();
    EXPECT_EQ(OpenAbout(), first);
    EXPECT_EQ(GetForegroundWindow(), window);
    EXPECT_EQ(AboutWindows(), 1);
    Click(first->Controls().Handle("CommandOK"));
    Pump();
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(form_->About(), nullptr);
    EXPECT_EQ(AboutWindows(), 0);
    EXPECT_TRUE(IsWindowVisible(form_->Handle()));
    // A fresh one, with the same content.
    AboutWindow* second = OpenAbout();
    ASSERT_TRUE(second);
    EXPECT_EQ(WindowText(second->Controls().Handle("Label1")), L"Orvelin");
    EXPECT_EQ(WindowText(second->Controls().Handle("Label5")), ToWide(kAuthorEmail));
}

TEST_F(Win32About, ModelessAndUnowned) {
    AboutWindow* about = OpenAbout();
    EXPECT_EQ(GetWindow(about->Handle(), GW_OWNER), nullptr);
    EXPECT_EQ(GetParent(about->Handle()), nullptr);
    EXPECT_TRUE(IsWindowEnabled(form_->Handle()));
    // The main window goes on working while About is open.
    EnterPlan(L"100", L"12", L"10", L"1");
    Click("Command1");
    EXPECT_EQ(Shown("Label7"), L"250,7758");
    EXPECT_TRUE(IsWindowVisible(about->Handle()));
}

namespace {

// The width of the columns of an area with a pixel other than `back`.
template <typename At>
int InkWidth(int width, int height, COLORREF back, At at) {
    int first = -1;
    int last = -1;
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            if (at(x, y) != back) {
                first = first < 0 ? x : first;
                last = x;
                break;
            }
        }
    }
    return first < 0 ? 0 : last - first + 1;
}

// The width of a text drawn by the system on its own with the label's font, its "&" processed or not.
int DrawnWidth(HWND label, const std::wstring& text, COLORREF back, UINT prefix) {
    RECT area{};
    GetClientRect(label, &area);
    const WindowDc screen(nullptr);
    const MemoryDc memory(screen.Get());
    const BitmapHandle bitmap(CreateCompatibleBitmap(screen.Get(), area.right, area.bottom));
    const SelectedObject selectedBitmap(memory.Get(), bitmap.get());
    const SelectedObject selectedFont(memory.Get(), reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0)));
    const BrushHandle brush(CreateSolidBrush(back));
    FillRect(memory.Get(), &area, brush.get());
    SetBkMode(memory.Get(), TRANSPARENT);
    SetTextColor(memory.Get(), RGB(0, 0, 0));
    std::wstring drawn = text;
    DrawTextW(memory.Get(), drawn.data(), static_cast<int>(drawn.size()), &area,
              DT_LEFT | DT_TOP | DT_SINGLELINE | prefix);
    return InkWidth(area.right, area.bottom, back, [&](int x, int y) { return GetPixel(memory.Get(), x, y); });
}

}  // namespace

// An author credit holding "&" shows it as written, the letter after it not taken as a mnemonic: as wide
// on screen as the system draws the whole text, not as wide as without the "&".
TEST_F(Win32About, AnAmpersandInTheCreditShowsAsWritten) {
    HWND window = OpenAbout()->Handle();
    HWND label = form_->About()->Controls().Handle("Label3");
    ASSERT_TRUE(label);
    const std::wstring credit = L"Auteur : Dupont & Fils";
    SetWindowTextW(label, credit.c_str());
    const WindowPicture shown(window);
    RECT rect{};
    GetWindowRect(label, &rect);
    MapWindowPoints(HWND_DESKTOP, window, reinterpret_cast<POINT*>(&rect), 2);
    const COLORREF back = shown.At(rect.right - 2, rect.bottom - 2);
    const int onScreen = InkWidth(rect.right - rect.left, rect.bottom - rect.top, back,
                                  [&](int x, int y) { return shown.At(rect.left + x, rect.top + y); });
    const int asWritten = DrawnWidth(label, credit, back, DT_NOPREFIX);
    const int asMnemonic = DrawnWidth(label, credit, back, 0);
    std::printf("\"%s\": %d px on screen, %d px as written, %d px with a mnemonic\n", ToUtf8(credit).c_str(), onScreen,
                asWritten, asMnemonic);
    ASSERT_GT(asWritten - asMnemonic, 3);
    EXPECT_NEAR(onScreen, asWritten, 2);
}

TEST_F(Win32About, AddressOpensOnAPressAndAReleaseOnIt) {
    // The request carries the program's own folder, not the current one.
    wchar_t temporary[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temporary);
    ASSERT_TRUE(SetCurrentDirectoryW(temporary));
    AboutWindow* about = OpenAbout();
    HWND address = about->Controls().Handle("Label5");
    const POINT on = CentreOf(address);
    const POINT elsewhere = CentreOf(about->Controls().Handle("Label4"));
    // Pressed on the address and released elsewhere, or the other way round: nothing.
    PressAndRelease(on, elsewhere);
    PressAndRelease(elsewhere, on);
    EXPECT_TRUE(calls_.empty());
    PressAndRelease(on, {on.x + 3, on.y + 1});
    ASSERT_EQ(calls_.size(), 1u);
    const OpenerCall& call = calls_.front();
    EXPECT_EQ(call.owner, about->Handle());
    EXPECT_EQ(call.file, ToWide(MailRequest(kAuthorEmail)));
    EXPECT_EQ(call.folder, OwnFolder());
    HWND window = about->Handle();
    EXPECT_TRUE(IsWindowVisible(window));
    // The focus is on the address it clicked, as on a link, not left on "OK": Enter then asks again and
    // closes nothing.
    EXPECT_EQ(GetFocus(), address);
    PressKey(VK_RETURN);
    EXPECT_TRUE(IsWindowVisible(window));
    EXPECT_EQ(calls_.size(), 2u);
}

TEST_F(Win32About, NoMailProgramLeavesTheWindowOpen) {
    // The shell itself, in a prefix with no mail program: whatever it answers, nothing shows.
    form_.reset();
    Pump();
    TakeQuitRequest();
    form_ = std::make_unique<Form1Window>(",", SystemAddressOpener());
    form_->Show(SW_SHOWNORMAL);
    AboutWindow* about = OpenAbout();
    const POINT on = CentreOf(about->Controls().Handle("Label5"));
    MouseTo(on);
    MouseButton(true);
    MouseButton(false);
    Pump();
    EXPECT_TRUE(IsWindowVisible(about->Handle()));
    std::vector<std::wstring> windows = VisibleWindows();
    std::sort(windows.begin(), windows.end());
    EXPECT_EQ(windows, (std::vector<std::wstring>{L"OrvelinAbout", L"OrvelinForm1"}));
}

TEST_F(Win32About, ProgramRunsUntilBothWindowsClose) {
    AboutWindow* about = OpenAbout();
    HWND aboutWindow = about->Handle();
    SendMessageW(form_->Handle(), WM_CLOSE, 0, 0);
    Pump();
    EXPECT_FALSE(IsWindow(form_->Handle()));
    EXPECT_EQ(TakeQuitRequest(), std::nullopt);
    EXPECT_TRUE(IsWindowVisible(aboutWindow));
    EXPECT_EQ(NativeWindow::OpenProgramWindows(), 1);
    // Its close box.
    SendMessageW(aboutWindow, WM_SYSCOMMAND, SC_CLOSE, 0);
    Pump();
    EXPECT_FALSE(IsWindow(aboutWindow));
    EXPECT_EQ(NativeWindow::OpenProgramWindows(), 0);
    EXPECT_EQ(TakeQuitRequest(), 0);
}
