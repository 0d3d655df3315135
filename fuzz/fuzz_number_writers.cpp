// Fuzzes the writers and the amount conversions: ToCurrency, CurrencyAsDouble, CurrencyText, NumberText.
//
// Input: bytes 0-7 are a double's bits, bytes 8-15 an amount's count of ten-thousandths (both as memcpy
// reads them), byte 16 picks a power of ten to divide the count by; missing bytes are zeros.
//
// Properties, under the separators ".", ",", U+066B (two bytes) and "'":
// - CurrencyText writes "-" only for a negative count, the whole part without leading zeros, the
//   separator at most once with one to four fraction digits not ending in 0, and reads back, with integer
//   arithmetic, to the very count (the most negative one too);
// - read back by ReadNumber with a period it gives CurrencyAsDouble's value exactly while the count is
//   at most 2^53, where the count converts to a double exactly and both round the same quotient once;
// - ToCurrency is amount*10000 rounded half to even within [-2^63, 2^63), and brings a count of at most
//   2^48 back from its CurrencyAsDouble value;
// - NumberText is printf's %.15g with the separator and "E", zero as "0": for finite values at most 15
//   significant digits, the separator at most once, only digits, signs, "E" and the separator, and the
//   text reads back to the value rounded to 15 significant digits.

#include "calculator/number_texts.h"
#include "reference.h"

#include <clocale>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view kSeparators[] = {".", ",", "\xD9\xAB", "'"};

void CheckCurrencyText(std::int64_t count) {
    const bool exactAsDouble = count >= -(std::int64_t{1} << 53) && count <= (std::int64_t{1} << 53);
    const double asDouble = CurrencyAsDouble(count);
    FUZZ_CHECK(reference::SameBits(asDouble, static_cast<double>(count) / 10000.0), "CurrencyAsDouble(%lld)",
               static_cast<long long>(count));
    for (std::string_view separator : kSeparators) {
        const std::string text = CurrencyText(count, separator);
        const std::optional<std::int64_t> back = reference::ParseCurrencyText(text, separator);
        FUZZ_CHECK(back.has_value(), "CurrencyText(%lld) wrote \"%s\", not an amount text",
                   static_cast<long long>(count), text.c_str());
        FUZZ_CHECK(*back == count, "CurrencyText(%lld) wrote \"%s\", which reads %lld", static_cast<long long>(count),
                   text.c_str(), static_cast<long long>(*back));
        FUZZ_CHECK(reference::Occurrences(text, separator) <= 1, "\"%s\" has more than one separator", text.c_str());
        FUZZ_CHECK((text[0] == '-') == (count < 0), "sign of \"%s\" for %lld", text.c_str(),
                   static_cast<long long>(count));
        if (exactAsDouble) {
            const std::string period = reference::Replaced(text, separator, ".");
            const double read = ReadNumber(period);
            FUZZ_CHECK(reference::SameBits(read, asDouble), "\"%s\" reads %a, CurrencyAsDouble gives %a",
                       period.c_str(), read, asDouble);
        }
    }
    if (count >= -(std::int64_t{1} << 48) && count <= (std::int64_t{1} << 48)) {
        const std::optional<CurrencyValue> again = ToCurrency(asDouble);
        FUZZ_CHECK(again.has_value() && *again == count, "ToCurrency(CurrencyAsDouble(%lld))",
                   static_cast<long long>(count));
    }
}

void CheckToCurrency(double amount) {
    const std::optional<CurrencyValue> got = ToCurrency(amount);
    const std::optional<std::int64_t> expected = reference::ToCurrency(amount);
    FUZZ_CHECK(got.has_value() == expected.has_value(), "ToCurrency(%a) %s a count", amount,
               got ? "gave" : "did not give");
    if (got) {
        FUZZ_CHECK(*got == *expected, "ToCurrency(%a) = %lld, expected %lld", amount, static_cast<long long>(*got),
                   static_cast<long long>(*expected));
    }
}

void CheckNumberText(double value) {
    for (std::string_view separator : kSeparators) {
        const std::string text = NumberText(value, separator);
        const std::string expected = reference::NumberText(value, separator);
        FUZZ_CHECK(text == expected, "NumberText(%a) wrote \"%s\", expected \"%s\"", value, text.c_str(),
                   expected.c_str());
        if (!std::isfinite(value)) {
            continue;
        }
        FUZZ_CHECK(reference::SignificantDigits(text) <= 15, "\"%s\" has more than 15 significant digits",
                   text.c_str());
        FUZZ_CHECK(reference::Occurrences(text, separator) <= 1, "\"%s\" has more than one separator", text.c_str());
        const std::string period = reference::Replaced(text, separator, ".");
        for (char c : period) {
            FUZZ_CHECK(reference::IsDigit(c) || c == '-' || c == '+' || c == 'E' || c == '.', "\"%s\" has a byte %02x",
                       text.c_str(), static_cast<unsigned char>(c));
        }
        char rounded[64];
        std::snprintf(rounded, sizeof rounded, "%.14e", value);  // 15 significant digits, always in exponent form
        const double back = std::strtod(period.c_str(), nullptr);
        const double wanted = std::strtod(rounded, nullptr);
        FUZZ_CHECK(back == wanted, "\"%s\" reads %a, the value to 15 digits is %a", text.c_str(), back, wanted);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FUZZ_CHECK(std::strcmp(std::localeconv()->decimal_point, ".") == 0, "the fuzz target runs under the C locale");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    unsigned char bytes[17] = {};
    std::memcpy(bytes, data, size < sizeof bytes ? size : sizeof bytes);
    double value;
    std::int64_t count;
    std::memcpy(&value, bytes, 8);
    std::memcpy(&count, bytes + 8, 8);
    const double scaled = static_cast<double>(count) / std::pow(10.0, bytes[16] % 24);

    CheckCurrencyText(count);
    CheckToCurrency(value);
    CheckToCurrency(scaled);
    CheckNumberText(value);
    CheckNumberText(scaled);
    CheckNumberText(CurrencyAsDouble(count));
    return 0;
}
