#pragma once

#include "calculator/currency_value.h"

#include <optional>
#include <string>
#include <string_view>

// The conversions between what the user types or sees and the numbers of the plan. The regional decimal
// separator is passed in by the caller: the core never looks at a locale, so these stay pure functions.

// Reads the number at the start of an entry box's text, ignoring blanks anywhere; text without one reads
// as 0. Only the period separates decimals. Beyond the range of a double it gives an infinity of the
// number's sign, below the smallest subnormal a zero of its sign.
double ReadNumber(std::string_view text);

// The amount rounded to four decimals (half to even); nothing when it is beyond the count's range or is
// not a number.
std::optional<CurrencyValue> ToCurrency(double amount);

// The amount as shown to the user: minus sign, whole part without grouping, and the fraction's digits
// without trailing zeros after the separator when the fraction is not zero.
std::string CurrencyText(CurrencyValue amount, std::string_view decimalSeparator);

// A double rounded to at most 15 significant digits, trailing zeros removed, zero as "0". Values of 1E+15
// and more, or below 1E-04, take the exponent form "1,5E+15" / "1E-05".
std::string NumberText(double value, std::string_view decimalSeparator);

// The amount as a double again: its count divided by ten thousand.
double CurrencyAsDouble(CurrencyValue amount);
