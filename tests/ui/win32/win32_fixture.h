#pragma once

// What the Windows window tests share: a fresh main window for each test, shown and painted, with a
// recorder in place of the shell, and at its end no window of the program left open. Controls are found
// by name through the description, driven with messages (a box's text, a click, a key through the
// program's own message handling) and read back as a person reads them.

#include "address_opener.h"
#include "form1_window.h"
#include "message_loop.h"
#include "native_text.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// One call of the shell, as the About window made it.
struct ShellCall {
    HWND owner = nullptr;
    std::wstring operation;
    std::wstring file;
    std::wstring parameters;
    std::wstring folder;
    int showCommand = 0;
};

// Handles what is waiting, a few rounds, so that posted messages and paints are through.
inline void Pump() {
    for (int i = 0; i < 5; ++i) {
        PumpMessages();
        Sleep(1);
    }
}

// Takes away a request to end the program that the last closed window left.
inline bool TakeQuitRequest() {
    MSG message{};
    return PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) != 0;
}

// The visible top-level windows of this thread, by class.
inline std::vector<std::wstring> VisibleWindows() {
    std::vector<std::wstring> classes;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM found) -> BOOL {
            if (IsWindowVisible(window)) {
                wchar_t name[64] = {};
                GetClassNameW(window, name, 64);
                reinterpret_cast<std::vector<std::wstring>*>(found)->push_back(name);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&classes));
    return classes;
}

// A key pressed and released on the focused control, handled by the program's message loop.
inline void PressKey(UINT key) {
    HWND focus = GetFocus();
    PostMessageW(focus, WM_KEYDOWN, key, 1);
    PostMessageW(focus, WM_KEYUP, key, 0xC0000001);
    Pump();
}

class Form1Fixture : public testing::Test {
protected:
    explicit Form1Fixture(std::string separator = ",") : separator_(std::move(separator)) {}

    void SetUp() override {
        form_ = std::make_unique<Form1Window>(
            separator_, [this](HWND owner, const wchar_t* operation, const wchar_t* file, const wchar_t* parameters,
                               const wchar_t* folder, int show) {
                calls_.push_back({owner, operation, file, parameters, folder, show});
            });
        ASSERT_TRUE(form_->Handle());
        form_->Show(SW_SHOWNORMAL);
        SetForegroundWindow(form_->Handle());
        Pump();
    }

    void TearDown() override {
        form_.reset();
        Pump();
        TakeQuitRequest();
        EXPECT_EQ(VisibleWindows(), std::vector<std::wstring>());
        EXPECT_EQ(NativeWindow::OpenProgramWindows(), 0);
    }

    HWND Control(std::string_view name) const { return form_->Controls().Handle(name); }
    std::wstring Shown(std::string_view name) const { return WindowText(Control(name)); }
    // As a program change of the box: it raises the same EN_CHANGE as typing.
    void SetText(std::string_view box, const std::wstring& text) const { SetWindowTextW(Control(box), text.c_str()); }
    void Click(HWND button) const { SendMessageW(button, BM_CLICK, 0, 0); }
    void Click(std::string_view button) const { Click(Control(button)); }
    void EnterPlan(const std::wstring& capital, const std::wstring& rate, const std::wstring& payment,
                   const std::wstring& years) const {
        SetText("Text1", capital);
        SetText("Text2", rate);
        SetText("Text3", payment);
        SetText("Text4", years);
    }
    AboutWindow* OpenAbout() const {
        Click("Command2");
        Pump();
        return form_->About();
    }

    std::string separator_;
    std::unique_ptr<Form1Window> form_;
    std::vector<ShellCall> calls_;
};
