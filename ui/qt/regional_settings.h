#pragma once

#include <string>

// The decimal separator of the user's regional settings, in UTF-8.
std::string RegionalDecimalSeparator();
