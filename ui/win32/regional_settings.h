#pragma once

#include <string>

// The decimal separator of the user's regional settings.
std::string RegionalDecimalSeparator();
