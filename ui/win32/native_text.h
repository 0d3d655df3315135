#pragma once

#include <windows.h>

#include <string>
#include <string_view>

// The program's texts are UTF-8; Windows takes UTF-16. These two are the only crossing.

std::wstring ToWide(std::string_view utf8);
// A lone surrogate becomes U+FFFD, which no number contains: what it ends reads as it would without it.
std::string ToUtf8(std::wstring_view text);

// The whole text of a window or control, as it is now.
std::wstring WindowText(HWND window);
// Whether the text the system keeps for the window is `text`: that of a label or a button, which keep
// theirs there, not that of an entry box. Read without a message to the window, which would pass through
// every behaviour given to it.
bool HasWindowText(HWND window, std::wstring_view text);
