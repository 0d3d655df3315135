#pragma once

// The main window's behaviour, whatever toolkit draws it. Its data flow: a box's text -> Text_Change ->
// SavingsPlan::OnTextChanged -> PlanState, both results emptied; "Calculer" -> Command1_Click ->
// SavingsPlan::CalculatePlan -> the two result texts -> Label7 and Label10, set through the front end by
// role. A long calculation stays quiet for kQuietTime, then shows the progress window, modal to the main
// window only, and lets events through between its slices: the About window stays usable, and
// "Annuler", Escape, the progress window's close box or closing the main window end the run. The end of
// every calculation is told to screen readers (FrontEnd::Announce): both results with their captions, or
// the overflow with its explanation, or that the run was cancelled.

#include "behaviour/clock.h"
#include "behaviour/front_end.h"
#include "calculator/savings_plan.h"
#include "forms/control_role.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

// A long calculation stays quiet this long; then the progress window, modal to the main window only,
// shows how far it has got and lets events through, so that it can be cancelled.
inline constexpr std::chrono::milliseconds kQuietTime{500};
// The progress bar moves by whole percents, and a quarter of a second apart at least: a screen reader
// that follows the bar is told each move, where every one of its kProgressSteps would drown it. Orca
// queues each of them, and with more than fifty waiting it drops what the main window's return has it
// say, the announcement of the results among it.
inline constexpr int kProgressMoves = 100;
inline constexpr std::chrono::milliseconds kProgressInterval{250};

class Form1 {
public:
    // The separator is the one results are written with; the program passes the regional one.
    Form1(FrontEnd& frontEnd, const Clock& clock, std::string decimalSeparator);

    // Once, before the window is first shown.
    void Form_Load();
    // The whole text of the entry box of that role, after each change.
    void Text_Change(ControlRole box, std::string_view text);
    // "Calculer". A progress window that cannot be made, or the program asked to end during the run,
    // stops the run as "Annuler" does: both results empty, the main window usable; the user is told
    // of the progress window.
    void Command1_Click();
    // "A Propos": the single About window, made when there is none, brought forward. One that could not
    // be made is not open: the user is told, the main window goes on as it was, and the next "A Propos"
    // tries again.
    void Command2_Click();
    // "Annuler", Escape or the close box of the progress window.
    void CancelRun();
    // The main window is asked to close: true when it may close now. During a calculation it goes out of
    // sight at once, and the front end is asked to close it when the run has stopped.
    bool Form_QueryUnload();
    // The About window has gone, by its "OK" or its close box.
    void About_Unload();

    bool Calculating() const { return calculating_; }
    bool AboutOpen() const { return aboutOpen_; }
    const SavingsPlan& Plan() const { return plan_; }

private:
    // Both results and the final amount's tip as the plan has them. A control is set only when what it
    // shows changes: each change is an event for screen readers, and an edit empties results that are
    // most often empty already.
    void ShowResults();
    void Show(ControlRole role, std::optional<std::string>& shown, std::string_view text, bool tip);
    // The results as screen readers are told them: each one shown with its caption, the overflow with
    // its explanation.
    std::string SpokenResults() const;

    FrontEnd& frontEnd_;
    const Clock& clock_;
    SavingsPlan plan_;
    bool calculating_ = false;
    bool cancelled_ = false;
    bool closing_ = false;
    bool aboutOpen_ = false;
    // What the results and the tip show, once set: nothing before Form_Load has set them.
    std::optional<std::string> finalAmountShown_;
    std::optional<std::string> interestShown_;
    std::optional<std::string> tipShown_;
};
