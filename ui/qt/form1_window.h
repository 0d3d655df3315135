#pragma once

#include "behaviour/clock.h"
#include "behaviour/form1.h"
#include "behaviour/front_end.h"
#include "qt/address_opener.h"
#include "qt/described_window.h"

#include <QPointer>
#include <QString>

#include <memory>
#include <string>

class AboutWindow;
class ProgressWindow;
class SpokenNotice;

// The main window drawn with Qt: its controls come from Form1Description(), its events go by role to
// Form1, which holds everything the window does, and it does what Form1 asks of a front end.
class Form1Window : public DescribedWindow, public FrontEnd {
    Q_OBJECT

public:
    // The separator is the one results are written with; the program passes the regional one, the
    // system's address opener and the steady clock.
    Form1Window(std::string decimalSeparator, AddressOpener addressOpener, const Clock& clock = SteadyClock());
    ~Form1Window() override;

    // The About window while it is open; the progress window while a long calculation shows it.
    AboutWindow* About() const;
    ProgressWindow* Progress() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void OnActivated() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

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
    // The notice that waited for this window's activation after a long run.
    void SayPendingNotice();

    AddressOpener addressOpener_;
    Form1 form1_;
    // Owned here while it is open; once closed, Qt deletes it when the click that closed it is handled.
    std::unique_ptr<AboutWindow> about_;
    // Owned by this window, its Qt parent; seen here while a run lasts.
    QPointer<ProgressWindow> progress_;
    // Owned by this window, its Qt parent; made the first time there is something to say.
    SpokenNotice* notice_ = nullptr;
    // What is to be said once this window is active again after a long run, and whether it is awaited.
    QString pendingNotice_;
    bool progressClosing_ = false;
};
