#pragma once

// The main window. Its data flow: every EN_CHANGE of a box -> SavingsPlan::OnTextChanged, which stores
// the figure and empties both results; "Calculer" -> SavingsPlan::CalculatePlan -> the two result texts
// -> Label7 and Label10. The window holds no plan logic of its own; its controls come from
// Form1Description() and are wired by their roles.

#include "about_window.h"
#include "described_window.h"
#include "savings_plan.h"
#include "shell_open.h"

#include <memory>
#include <string>

class Form1Window : public DescribedWindow {
public:
    // The separator is the one results are written with; the program passes the regional one. The
    // About window opens its address through `shellOpen`.
    Form1Window(std::string decimalSeparator, ShellOpen shellOpen);
    ~Form1Window() override;

    void Show(int showCommand);
    // The About window while it is open.
    AboutWindow* About() const { return about_.get(); }
    // The tooltip control of the overflow message, once there has been one.
    HWND Tooltip() const { return tooltip_; }

protected:
    void OnCreated() override;
    void OnControl(const ControlDescription& control, int code) override;
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void Form_Load();
    void Text_Change(PlanBox box, HWND control);
    void Command1_Click();
    void Command2_Click();
    void ShowResults();

    SavingsPlan plan_;
    ShellOpen shellOpen_;
    std::unique_ptr<AboutWindow> about_;
    HWND tooltip_ = nullptr;
    std::wstring tip_;
    bool calculating_ = false;
    bool closing_ = false;
};
