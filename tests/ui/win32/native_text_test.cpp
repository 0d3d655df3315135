#include "win32/native_text.h"

#include <gtest/gtest.h>

TEST(NativeText, RoundTripsEveryPlane) {
    const std::string text = "Résultats, 250,7758 € \xF0\x9F\x92\xB0";  // with a money bag beyond the BMP
    const std::wstring wide = ToWide(text);
    EXPECT_EQ(wide, L"R\x00E9sultats, 250,7758 \x20AC \xD83D\xDCB0");
    EXPECT_EQ(ToUtf8(wide), text);
}

TEST(NativeText, LoneSurrogateBecomesTheReplacementCharacter) {
    EXPECT_EQ(ToUtf8(L"7\xD800"
                     L"1"),
              "7\xEF\xBF\xBD"
              "1");
    EXPECT_EQ(ToUtf8(L"\xDC00"), "\xEF\xBF\xBD");
}

TEST(NativeText, EmptyStaysEmpty) {
    EXPECT_EQ(ToWide(""), L"");
    EXPECT_EQ(ToUtf8(L""), "");
}

// Read from what the system keeps for a label, without a message to it: the whole text, neither a part of
// it nor more.
TEST(NativeText, HasWindowTextComparesTheWholeText) {
    HWND label = CreateWindowExW(0, L"STATIC", L"250,77", WS_POPUP, 0, 0, 100, 20, nullptr, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(label, nullptr);
    struct Case {
        const wchar_t* text;
        bool same;
    };
    for (const Case& c : {Case{L"250,77", true}, Case{L"250,7", false}, Case{L"250,770", false}, Case{L"250,78", false},
                          Case{L"", false}}) {
        EXPECT_EQ(HasWindowText(label, c.text), c.same) << "\"" << ToUtf8(c.text) << "\"";
    }
    SetWindowTextW(label, L"");
    EXPECT_TRUE(HasWindowText(label, L""));
    EXPECT_FALSE(HasWindowText(label, L"0"));
    DestroyWindow(label);
}
