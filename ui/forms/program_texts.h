#pragma once

#include <string_view>

// The program's own texts beyond those of the windows' controls, and the exit status of a program that
// could not make its main window.

// In the final amount's place when a figure is beyond what can be held or shown, with its tooltip. As
// French is set, a no-break space (U+00A0) stands inside the guillemets and before the colon, so that a
// line never starts with either sign nor a name parts from its guillemet.
inline constexpr std::string_view kOverflowText = "Dépassement";
inline constexpr std::string_view kOverflowTip =
    "Le résultat dépasse les montants que le programme sait calculer\u00a0: corrigez un chiffre puis "
    "cliquez à nouveau sur «\u00a0Calculer\u00a0».";

// What screen readers are told when a long calculation has been stopped by "Annuler", Escape or the
// progress window's close box.
inline constexpr std::string_view kRunCancelledText = "Calcul annulé";

// Told the user when the main window cannot be made; the program ends then, with kUnbuiltWindowStatus.
inline constexpr std::string_view kUnbuiltWindowText = "Orvelin ne peut pas ouvrir sa fenêtre.";
inline constexpr int kUnbuiltWindowStatus = 1;
// Told the user, over the main window, when "A Propos" could not open its window, and when a long
// calculation stopped because its progress window could not be opened. The figures stay as typed.
inline constexpr std::string_view kUnbuiltAboutText = "La fenêtre «\u00a0A Propos\u00a0» n'a pas pu être ouverte.";
inline constexpr std::string_view kUnbuiltProgressText =
    "La fenêtre de progression n'a pas pu être ouverte\u00a0: le calcul a été arrêté.";

// The language of every text above and of the windows' descriptions; the toolkit's own texts, such as a
// box's context menu, are shown in it too, whatever the user's regional settings, so that no window
// mixes two languages. An ISO 639-1 code.
inline constexpr std::string_view kWindowsLanguage = "fr";

// What screen readers name the one action of the About window's address.
inline constexpr std::string_view kOpenAddressAction = "Ouvrir";
