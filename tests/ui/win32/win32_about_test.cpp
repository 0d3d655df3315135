// The About window's rules on Windows: one at most, modeless and unowned, destroyed by "OK", left open
// by Enter and Escape, the picture at its own size, the address asking the shell, and the program kept
// alive until its last window closes.
#include "about_description.h"
#include "program_identity.h"
#include "program_resources.h"
#include "units.h"
#include "win32_fixture.h"

#include <shlwapi.h>

namespace {

int AboutWindows() {
    int count = 0;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM found) -> BOOL {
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

class Win32About : public Form1Fixture {};

TEST_F(Win32About, OpensOnceAndOkDestroysIt) {
    AboutWindow* first = OpenAbout();
    ASSERT_TRUE(first);
    HWND window = first->Handle();
    EXPECT_TRUE(IsWindowVisible(window));
    EXPECT_EQ(OpenAbout(), first);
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

TEST_F(Win32About, EscapeLeavesItOpenEnterPressesOk) {
    AboutWindow* about = OpenAbout();
    HWND window = about->Handle();
    SetForegroundWindow(window);
    Pump();
    EXPECT_EQ(GetFocus(), about->Controls().Handle("CommandOK"));
    PressKey(VK_ESCAPE);
    EXPECT_TRUE(IsWindowVisible(window));
    PressKey(VK_RETURN);
    EXPECT_FALSE(IsWindow(window));
}

TEST_F(Win32About, PictureIsTheBanknoteAtItsOwnSize) {
    const BitmapHandle picture = LoadPicture(AboutDescription().Control("Picture1").text);
    ASSERT_TRUE(picture);
    BITMAP bitmap{};
    GetObjectW(picture.get(), sizeof bitmap, &bitmap);
    ASSERT_EQ(bitmap.bmWidth, 220);
    ASSERT_EQ(bitmap.bmHeight, 224);
    // On screen, pixel for pixel from the box's top-left corner, and the system's window colour beyond it.
    AboutWindow* about = OpenAbout();
    HWND window = about->Handle();
    UpdateWindow(window);
    Pump();
    const PixelRect box = ToPixels(AboutDescription().Control("Picture1").rect, kBaseDpi);
    HDC screen = GetDC(window);
    HDC source = CreateCompatibleDC(screen);
    const HGDIOBJ previous = SelectObject(source, picture.get());
    int same = 0;
    int sampled = 0;
    for (int y = 3; y < 224; y += 11) {
        for (int x = 2; x < 220; x += 9) {
            ++sampled;
            same += GetPixel(screen, box.left + x, box.top + y) == GetPixel(source, x, y);
        }
    }
    EXPECT_EQ(same, sampled);
    for (int y = 0; y < box.height; y += 5) {
        EXPECT_EQ(GetPixel(screen, box.left + 222, box.top + y), GetSysColor(COLOR_WINDOW)) << y;
    }
    EXPECT_EQ(GetPixel(screen, box.left + 100, box.top + 224), GetSysColor(COLOR_WINDOW));
    SelectObject(source, previous);
    DeleteDC(source);
    ReleaseDC(window, screen);
}

TEST_F(Win32About, ClickingTheAddressAsksTheShell) {
    // The request carries the program's own folder, not the current one.
    wchar_t temporary[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temporary);
    ASSERT_TRUE(SetCurrentDirectoryW(temporary));
    AboutWindow* about = OpenAbout();
    HWND address = about->Controls().Handle("Label5");
    SendMessageW(address, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    SendMessageW(address, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    Pump();
    ASSERT_EQ(calls_.size(), 1u);
    const ShellCall& call = calls_.front();
    EXPECT_EQ(call.owner, about->Handle());
    EXPECT_EQ(call.operation, L"open");
    EXPECT_EQ(call.file, L"mailto:" + ToWide(kAuthorEmail));
    EXPECT_EQ(call.parameters, L"");
    EXPECT_EQ(call.folder, OwnFolder());
    EXPECT_EQ(call.showCommand, SW_SHOWNORMAL);
    EXPECT_TRUE(IsWindowVisible(about->Handle()));
}

TEST_F(Win32About, NoMailProgramLeavesTheWindowOpen) {
    // The shell itself, in a prefix with no mail program: whatever it answers, nothing shows.
    form_.reset();
    Pump();
    TakeQuitRequest();
    form_ = std::make_unique<Form1Window>(",", SystemAddressOpener());
    form_->Show(SW_SHOWNORMAL);
    AboutWindow* about = OpenAbout();
    HWND address = about->Controls().Handle("Label5");
    SendMessageW(address, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    SendMessageW(address, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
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
    EXPECT_FALSE(TakeQuitRequest());
    EXPECT_TRUE(IsWindowVisible(aboutWindow));
    EXPECT_EQ(NativeWindow::OpenProgramWindows(), 1);
    SendMessageW(aboutWindow, WM_CLOSE, 0, 0);
    Pump();
    EXPECT_FALSE(IsWindow(aboutWindow));
    EXPECT_EQ(NativeWindow::OpenProgramWindows(), 0);
    EXPECT_TRUE(TakeQuitRequest());
}
