#pragma once

#include <string_view>

// The program's own texts beyond those of the windows' controls, and the progress bar's resolution.

// In the final amount's place when a figure is beyond what can be held or shown, with its tooltip.
inline constexpr std::string_view kOverflowText = "Dépassement";
inline constexpr std::string_view kOverflowTip =
    "Le résultat dépasse les montants que le programme sait calculer : corrigez un chiffre puis cliquez à "
    "nouveau sur « Calculer ».";

// The progress bar's resolution.
inline constexpr int kProgressSteps = 1000;

// What screen readers are told when a long calculation has been stopped by "Annuler", Escape or the
// progress window's close box.
inline constexpr std::string_view kRunCancelledText = "Calcul annulé";

// Told the user when one of the program's windows cannot be made; the program ends then.
inline constexpr std::string_view kUnbuiltWindowText = "Orvelin ne peut pas ouvrir sa fenêtre.";

// The language of every text above and of the windows' descriptions; the toolkit's own texts, such as a
// box's context menu, are shown in it too, whatever the user's regional settings, so that no window
// mixes two languages. An ISO 639-1 code.
inline constexpr std::string_view kWindowsLanguage = "fr";

// What screen readers name the one action of the About window's address.
inline constexpr std::string_view kOpenAddressAction = "Ouvrir";
