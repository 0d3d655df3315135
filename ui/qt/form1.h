#pragma once

// The main window. Its data flow: every change of a box's text -> SavingsPlan::OnTextChanged, which
// stores the figure and empties both results; "Calculer" -> SavingsPlan::CalculatePlan -> the two result
// texts -> Label7 and Label10. The window holds no plan logic of its own; its controls come from
// Form1Description() and are wired by their roles.

#include "built_window.h"
#include "savings_plan.h"

#include <QPointer>
#include <QWidget>

class AboutWindow;
class QLabel;

class Form1 : public QWidget {
    Q_OBJECT

public:
    // The separator is the one results are written with; the program passes the regional one.
    explicit Form1(const QString& decimalSeparator);

    // The About window while it is open.
    AboutWindow* About() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    void Command1_Click();
    void Command2_Click();
    void ShowResults();

    SavingsPlan plan_;
    BuiltWindow controls_;
    QPointer<AboutWindow> about_;
    bool calculating_ = false;
    bool closing_ = false;
};
