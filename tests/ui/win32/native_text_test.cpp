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
