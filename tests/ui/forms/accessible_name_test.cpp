// What screen readers call a control, the rule both front ends take: the blanks at a name's end gone
// and nothing else of its text, accented letters included, and each control named as a person reads
// the window.
#include "forms/accessible_name.h"
#include "forms/about_description.h"
#include "forms/form1_description.h"
#include "forms/progress_description.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

TEST(SpokenTest, OnlyTheBlanksAtTheEndGo) {
    EXPECT_EQ(Spoken("Orvelin "), "Orvelin");
    EXPECT_EQ(Spoken("Orvelin \t "), "Orvelin");
    EXPECT_EQ(Spoken(" Orvelin"), " Orvelin");
    EXPECT_EQ(Spoken("   "), "");
    EXPECT_EQ(Spoken(""), "");
    // A letter whose last UTF-8 byte is 0xA0 (à is C3 A0) is no blank.
    EXPECT_EQ(Spoken("Écrire à"), "Écrire à");
    EXPECT_EQ(Spoken("Calcul en cours…"), "Calcul en cours…");
}

struct NameCase {
    const char* window;
    const char* control;
    std::string name;
};

TEST(AccessibleNameTest, EachControlAsAPersonReadsTheWindow) {
    const NameCase cases[] = {
        {"Form1", "Label1", "Orvelin"},
        {"Form1", "Frame1", "Introduction des données"},
        {"Form1", "Frame2", "Résultats des opérations"},
        {"Form1", "Text1", "Capital versé"},
        {"Form1", "Text2", "Taux actuel annuel"},
        {"Form1", "Text3", "Versement mensuel"},
        {"Form1", "Text4", "Nombre d'annuité"},
        {"Form1", "Label7", "Capital plus intérêts disponibles"},
        {"Form1", "Label10", "Montant des intérêts"},
        {"Form1", "Command1", "Calculer"},
        {"Progress", "ProgressBar1", "Calcul en cours…"},
        {"About", "Picture1", "Billet de banque, recto et verso"},
    };
    for (const NameCase& c : cases) {
        const WindowDescription& window = std::string(c.window) == "Form1"      ? Form1Description()
                                          : std::string(c.window) == "Progress" ? ProgressDescription()
                                                                                : AboutDescription();
        EXPECT_EQ(AccessibleName(window, window.Control(c.control)), c.name) << c.window << "." << c.control;
    }
}

struct RoleCase {
    const char* window;
    const char* control;
    AccessibleRole role;
    std::string_view action;
};

// What a screen reader's user is told each control is and may do besides what its kind says: the
// address a link opened with "Ouvrir", the bar of a long run a progress bar, and no action named by the
// program for a button, which the toolkit presses.
TEST(AccessibleRoleTest, TheAddressIsALinkAndTheBarAProgressBar) {
    const RoleCase cases[] = {
        {"About", "Label5", AccessibleRole::Link, "Ouvrir"},
        {"About", "Label4", AccessibleRole::Default, ""},
        {"About", "CommandOK", AccessibleRole::Default, ""},
        {"About", "Picture1", AccessibleRole::Default, ""},
        {"Progress", "ProgressBar1", AccessibleRole::ProgressBar, ""},
        {"Progress", "Label1", AccessibleRole::Default, ""},
        {"Form1", "Label7", AccessibleRole::Default, ""},
        {"Form1", "Text1", AccessibleRole::Default, ""},
        {"Form1", "Command1", AccessibleRole::Default, ""},
    };
    for (const RoleCase& c : cases) {
        const WindowDescription& window = std::string(c.window) == "Form1"      ? Form1Description()
                                          : std::string(c.window) == "Progress" ? ProgressDescription()
                                                                                : AboutDescription();
        const ControlDescription& control = window.Control(c.control);
        EXPECT_EQ(AccessibleRoleOf(control), c.role) << c.window << "." << c.control;
        EXPECT_EQ(DefaultActionOf(control), c.action) << c.window << "." << c.control;
    }
}

// The main window is the program's own; the About and progress windows serve it, and a screen reader
// says "dialog" as each opens.
TEST(AccessibleRoleTest, OnlyTheMainWindowIsNotADialog) {
    EXPECT_EQ(AccessibleRoleOf(Form1Description()), AccessibleRole::Window);
    EXPECT_EQ(AccessibleRoleOf(AboutDescription()), AccessibleRole::Dialog);
    EXPECT_EQ(AccessibleRoleOf(ProgressDescription()), AccessibleRole::Dialog);
}

}  // namespace
