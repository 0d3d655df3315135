#pragma once

#include "behaviour/about_view.h"
#include "behaviour/fed_box.h"
#include "behaviour/form1.h"
#include "behaviour/front_end.h"
#include "forms/control_role.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A front end that draws nothing: it writes down what the behaviour asks of it and of its About window, in
// order, one line per request, and lets the test act while events are let through, as the user would
// between two slices of a long calculation. Like the real front ends, it reports a text set into an entry
// box as that box's change, and tells the main window when the About window has gone. A test can have it
// refuse to make a window, as a system out of resources does, or hear that the program is to end.
class FakeFrontEnd : public FrontEnd {
public:
    void Attach(Form1& form) { form_ = &form; }
    // Whether setting an entry box's text is reported as its change (the real front ends do).
    void ReportBoxChanges(bool report) { reportBoxChanges_ = report; }
    // Runs at each LetEventsThrough, given its count from 1.
    void DuringEvents(std::function<void(int)> action) { duringEvents_ = std::move(action); }
    // Whether the progress window and the About window can be made (recorded as asked either way).
    void RefuseProgress(bool refuse) { refuseProgress_ = refuse; }
    void RefuseAbout(bool refuse) { refuseAbout_ = refuse; }
    // From inside DuringEvents: the program is asked to end, and this LetEventsThrough says so.
    void AskToEnd() { endAsked_ = true; }
    // The view the About behaviour is given: its requests are written down here with the others.
    AboutView& AboutWindow() { return aboutWindow_; }

    const std::vector<std::string>& Calls() const { return calls_; }
    void ClearCalls() { calls_.clear(); }
    // The progress values set, in order.
    const std::vector<int>& ProgressValues() const { return progressValues_; }

    void SetText(ControlRole role, std::string_view text) override {
        Record("SetText(" + RoleName(role) + ", \"" + std::string(text) + "\")");
        if (reportBoxChanges_ && form_ && FedBox(role)) {
            form_->Text_Change(role, text);
        }
    }
    void SetTip(ControlRole role, std::string_view tip) override {
        Record("SetTip(" + RoleName(role) + ", \"" + std::string(tip) + "\")");
    }
    void Announce(std::string_view text) override { Record("Announce(\"" + std::string(text) + "\")"); }
    bool ShowProgress() override {
        Record("ShowProgress");
        return !refuseProgress_;
    }
    void SetProgress(int value) override {
        Record("SetProgress(" + std::to_string(value) + ")");
        progressValues_.push_back(value);
    }
    void CloseProgress() override { Record("CloseProgress"); }
    bool LetEventsThrough() override {
        Record("LetEventsThrough");
        ++eventRounds_;
        endAsked_ = false;
        if (duringEvents_) {
            duringEvents_(eventRounds_);
        }
        return !endAsked_;
    }
    void HideMainWindow() override { Record("HideMainWindow"); }
    void CloseMainWindow() override { Record("CloseMainWindow"); }
    bool CreateAbout() override {
        Record("CreateAbout");
        return !refuseAbout_;
    }
    void RaiseAbout() override { Record("RaiseAbout"); }
    void TellUser(std::string_view text) override { Record("TellUser(\"" + std::string(text) + "\")"); }

private:
    class FakeAboutView : public AboutView {
    public:
        explicit FakeAboutView(FakeFrontEnd& frontEnd) : frontEnd_(frontEnd) {}
        void Close() override {
            frontEnd_.Record("CloseAbout");
            if (frontEnd_.form_) {
                frontEnd_.form_->About_Unload();
            }
        }
        void OpenAddress(std::string_view uri) override { frontEnd_.Record("OpenAddress(" + std::string(uri) + ")"); }

    private:
        FakeFrontEnd& frontEnd_;
    };

    static std::string RoleName(ControlRole role) {
        switch (role) {
        case ControlRole::CapitalInput:
            return "CapitalInput";
        case ControlRole::RateInput:
            return "RateInput";
        case ControlRole::PaymentInput:
            return "PaymentInput";
        case ControlRole::YearsInput:
            return "YearsInput";
        case ControlRole::FinalAmount:
            return "FinalAmount";
        case ControlRole::Interest:
            return "Interest";
        default:
            return "role " + std::to_string(static_cast<int>(role));
        }
    }
    void Record(std::string call) { calls_.push_back(std::move(call)); }

    Form1* form_ = nullptr;
    bool reportBoxChanges_ = true;
    bool refuseProgress_ = false;
    bool refuseAbout_ = false;
    bool endAsked_ = false;
    FakeAboutView aboutWindow_{*this};
    std::function<void(int)> duringEvents_;
    int eventRounds_ = 0;
    std::vector<std::string> calls_;
    std::vector<int> progressValues_;
};
