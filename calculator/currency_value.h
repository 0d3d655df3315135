#pragma once

#include <cstdint>

// An amount with exactly four decimal places, held as a count of ten-thousandths of the money unit.
using CurrencyValue = std::int64_t;
