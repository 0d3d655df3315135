#pragma once

#include <QString>

// The decimal separator of the user's regional settings.
QString RegionalDecimalSeparator();
