#pragma once

// The main window as Windows draws it: its controls come from Form1Description(), each event of a
// control goes by its role to the toolkit-free Form1, which holds every rule of the window, and what
// Form1 asks for (texts, tips, the progress and About windows, an address) is done here with the
// Windows API and nothing more.

#include "behaviour/clock.h"
#include "behaviour/form1.h"
#include "behaviour/front_end.h"
#include "win32/about_window.h"
#include "win32/address_opener.h"
#include "win32/described_window.h"
#include "win32/progress_window.h"

#include <memory>
#include <string>
#include <vector>

class Form1Window : public DescribedWindow, public FrontEnd {
public:
    // The separator is the one results are written with; the program passes the regional one. The
    // About window's address is opened through `addressOpener`; a long calculation takes its time from
    // `clock`.
    Form1Window(std::string decimalSeparator, AddressOpener addressOpener, const Clock& clock = SteadyClock());
    ~Form1Window() override;

    void Show(int showCommand);
    // The About window while it is open.
    AboutWindow* About() const { return about_.get(); }
    // The progress window while a long calculation shows it.
    ProgressWindow* Progress() const { return progress_.get(); }
    // The tooltip control of the overflow message, made with the window.
    HWND Tooltip() const { return tooltip_; }

protected:
    bool OnCreated() override;
    void OnControl(const ControlDescription& control, int code) override;
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // What Form1 asks of the window.
    void SetText(ControlRole role, std::string_view text) override;
    void SetTip(ControlRole role, std::string_view tip) override;
    void Announce(std::string_view text) override;
    bool ShowProgress() override;
    void SetProgress(int value) override;
    void CloseProgress() override;
    bool LetEventsThrough() override;
    void HideMainWindow() override;
    void CloseMainWindow() override;
    bool CreateAbout() override;
    void RaiseAbout() override;
    void TellUser(std::string_view text) override;

    // The control told of the last calculation says it no more.
    void ForgetAnnouncement();
    // The About window has gone: its object is kept until the next is made, as it may still be on the
    // way out of its own message handling.
    void AboutGone();

    AddressOpener addressOpener_;
    Form1 form1_;
    std::unique_ptr<AboutWindow> about_;
    std::unique_ptr<AboutWindow> goneAbout_;
    std::unique_ptr<ProgressWindow> progress_;
    HWND tooltip_ = nullptr;
    // The control whose description tells screen readers the last calculation, until the results change.
    HWND announcedOn_ = nullptr;
    std::vector<ControlRole> tipped_;  // the controls the tooltip knows
};
