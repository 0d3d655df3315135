// Long use of the windows: About windows opened and closed again and again, a thousand keys typed into a
// box and results shown at their full size and smaller by turns leave no window behind, and no more of
// the fonts, brushes, bitmaps, device contexts and icons the program makes than after the first few
// rounds: a program that leaked one each time would run out of the system's ten thousand. They are
// counted through the program's import entries, made less destroyed, since GetGuiResources answers 0
// under wine.
#include "window_fixture.h"

#include <set>
#include <type_traits>

// The program's entries, as readable_text_test declares them.
extern "C" HFONT(WINAPI* __imp_CreateFontW)(int, int, int, int, int, DWORD, DWORD, DWORD, DWORD, DWORD, DWORD, DWORD,
                                            DWORD, LPCWSTR) ORVELIN_IMPORT_ENTRY(CreateFontW, 56);
extern "C" HBRUSH(WINAPI* __imp_CreateSolidBrush)(COLORREF) ORVELIN_IMPORT_ENTRY(CreateSolidBrush, 4);
extern "C" HBITMAP(WINAPI* __imp_CreateDIBSection)(HDC, const BITMAPINFO*, UINT, void**, HANDLE, DWORD)
    ORVELIN_IMPORT_ENTRY(CreateDIBSection, 24);
extern "C" HDC(WINAPI* __imp_CreateCompatibleDC)(HDC) ORVELIN_IMPORT_ENTRY(CreateCompatibleDC, 4);
extern "C" HANDLE(WINAPI* __imp_LoadImageW)(HINSTANCE, LPCWSTR, UINT, int, int, UINT)
    ORVELIN_IMPORT_ENTRY(LoadImageW, 24);
extern "C" HICON(WINAPI* __imp_CreateIconIndirect)(ICONINFO*) ORVELIN_IMPORT_ENTRY(CreateIconIndirect, 4);

extern "C" BOOL(WINAPI* __imp_DeleteObject)(HGDIOBJ) ORVELIN_IMPORT_ENTRY(DeleteObject, 4);
extern "C" BOOL(WINAPI* __imp_DeleteDC)(HDC) ORVELIN_IMPORT_ENTRY(DeleteDC, 4);
extern "C" BOOL(WINAPI* __imp_DestroyIcon)(HICON) ORVELIN_IMPORT_ENTRY(DestroyIcon, 4);

namespace {

// What was made through the entries watched and not yet destroyed through them.
std::set<HANDLE>& Held() {
    static std::set<HANDLE> held;
    return held;
}

template <auto* Entry, typename Function = std::remove_pointer_t<decltype(Entry)>>
struct Watched;

// While it lives, what the entry's function makes is held, or, for a function that destroys, what it
// destroys is no more.
template <auto* Entry, typename Result, typename First, typename... Others>
struct Watched<Entry, Result(WINAPI*)(First, Others...)> {
    Watched() { real = SwapImport(*Entry, &Call); }
    ~Watched() { SwapImport(*Entry, real); }
    Watched(const Watched&) = delete;
    Watched& operator=(const Watched&) = delete;

    static Result WINAPI Call(First first, Others... others) {
        if constexpr (std::is_same_v<Result, BOOL>) {
            const Result done = real(first, others...);
            if (done) {
                Held().erase(first);
            }
            return done;
        } else {
            const Result made = real(first, others...);
            if (made) {
                Held().insert(made);
            }
            return made;
        }
    }
    static inline Result(WINAPI* real)(First, Others...) = nullptr;
};

}  // namespace

class Win32Endurance : public Form1Fixture {
protected:
    Win32Endurance() : Form1Fixture(".") {}

    // The program's own icons, brushes and fonts of the main window, made before the count begins, are
    // what it holds for the main window's life.
    Watched<&__imp_CreateFontW> fonts_;
    Watched<&__imp_CreateSolidBrush> brushes_;
    Watched<&__imp_CreateDIBSection> bitmaps_;
    Watched<&__imp_CreateCompatibleDC> contexts_;
    Watched<&__imp_LoadImageW> images_;
    Watched<&__imp_CreateIconIndirect> icons_;
    Watched<&__imp_DeleteObject> deleted_;
    Watched<&__imp_DeleteDC> deletedContexts_;
    Watched<&__imp_DestroyIcon> destroyedIcons_;
};

TEST_F(Win32Endurance, AboutWindowsOpenedAndClosedLeaveNothingBehind) {
    const auto openAndClose = [this](int times) {
        for (int i = 0; i < times; ++i) {
            AboutWindow* about = OpenAbout();
            ASSERT_TRUE(about) << i;
            HWND window = about->Handle();
            Click(about->Controls().Handle("CommandOK"));
            ASSERT_FALSE(IsWindow(window)) << i;
        }
        Pump();
    };
    // The first ones make what every later one shares, the shared icons among them, and what the main
    // window makes again as it is activated after them.
    openAndClose(10);
    const std::size_t held = Held().size();
    openAndClose(50);
    EXPECT_EQ(Held().size(), held);
    EXPECT_EQ(form_->About(), nullptr);
    EXPECT_EQ(NativeWindow::OpenProgramWindows(), 1);
}

TEST_F(Win32Endurance, KeysTypedAndResultsShownLeaveNothingBehind) {
    // A figure typed and rubbed out again, each key's character through the program's message loop, a
    // few hundred at a time, as many as the queue takes.
    const auto type = [this](int times) {
        SetFocus(Control("Text4"));
        for (int i = 1; i <= times; ++i) {
            PostMessageW(Control("Text4"), WM_CHAR, L'1', 1);
            PostMessageW(Control("Text4"), WM_CHAR, VK_BACK, 1);
            if (i % 500 == 0) {
                Pump();
            }
        }
        Pump();
    };
    // A result set smaller to fit, then one at its full size, the capital alone set as a program sets it.
    const auto show = [this](int times) {
        for (int i = 0; i < times; ++i) {
            SetText("Text1", L"-922337203685477.625");
            Click("Command1");
            SetText("Text1", L"250.7758");
            Click("Command1");
        }
        Pump();
    };
    type(100);
    show(10);
    const std::size_t held = Held().size();
    type(500);
    show(50);
    EXPECT_EQ(Held().size(), held);
    EnterPlan(L"100", L"12", L"10", L"");
    type(1);
    PostMessageW(Control("Text4"), WM_CHAR, L'1', 1);
    Pump();
    Click("Command1");
    EXPECT_EQ(Shown("Label7"), L"250.7758");
    EXPECT_EQ(Shown("Label10"), L"20.7758");
}
