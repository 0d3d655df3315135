#include "calculator/number_texts.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The number at the start of a text with its blanks already skipped, as the characters it is made of.
// Leading zeros of the whole part and the sign are kept apart so that the rest is plain digits.
struct ScannedNumber {
    bool negative = false;
    std::string mantissa;  // digits with at most one period, no sign
    std::string exponent;  // digits of the exponent, empty when there is none
    bool exponentNegative = false;
};

// Walks the text once, skipping blanks, and keeps the longest beginning that forms a number.
std::optional<ScannedNumber> Scan(std::string_view text) {
    std::size_t pos = 0;
    auto peek = [&]() -> char {
        while (pos < text.size() && IsBlank(text[pos])) {
            ++pos;
        }
        return pos < text.size() ? text[pos] : '\0';
    };
    auto atEnd = [&] { return peek(), pos >= text.size(); };

    ScannedNumber number;
    if (!atEnd() && (peek() == '+' || peek() == '-')) {
        number.negative = peek() == '-';
        ++pos;
    }
    bool anyDigit = false;
    while (!atEnd() && IsDigit(peek())) {
        number.mantissa += text[pos++];
        anyDigit = true;
    }
    if (!atEnd() && peek() == '.') {
        ++pos;
        number.mantissa += '.';
        while (!atEnd() && IsDigit(peek())) {
            number.mantissa += text[pos++];
            anyDigit = true;
        }
    }
    if (!anyDigit) {
        return std::nullopt;
    }
    if (!atEnd() && (peek() == 'e' || peek() == 'E')) {
        // The exponent counts only when digits follow its letter and optional sign.
        const std::size_t afterNumber = pos;
        ++pos;
        bool exponentNegative = false;
        if (!atEnd() && (peek() == '+' || peek() == '-')) {
            exponentNegative = peek() == '-';
            ++pos;
        }
        std::string digits;
        while (!atEnd() && IsDigit(peek())) {
            digits += text[pos++];
        }
        if (digits.empty()) {
            pos = afterNumber;
        } else {
            number.exponent = std::move(digits);
            number.exponentNegative = exponentNegative;
        }
    }
    return number;
}

// Decimal exponent of the first significant digit, saturated far beyond any double, so that a number
// that from_chars finds out of range can be told too large from too small.
std::int64_t Magnitude(const ScannedNumber& number) {
    constexpr std::int64_t kFar = std::int64_t{1} << 40;
    std::int64_t exponent = 0;
    for (char c : number.exponent) {
        exponent = std::min(kFar, exponent * 10 + (c - '0'));
    }
    if (number.exponentNegative) {
        exponent = -exponent;
    }
    const std::string& m = number.mantissa;
    const std::size_t point = std::min(m.find('.'), m.size());
    const std::size_t first = m.find_first_not_of("0.");
    if (first == std::string::npos) {
        return std::numeric_limits<std::int64_t>::min();  // zero: never out of range
    }
    const std::int64_t position =
        first < point ? static_cast<std::int64_t>(point - first - 1) : -static_cast<std::int64_t>(first - point);
    return std::clamp(position, -kFar, kFar) + exponent;
}

}  // namespace

double ReadNumber(std::string_view text) {
    const std::optional<ScannedNumber> number = Scan(text);
    if (!number) {
        return 0.0;
    }
    std::string digits = number->mantissa;
    if (!number->exponent.empty()) {
        digits += number->exponentNegative ? "e-" : "e";
        digits += number->exponent;
    }
    double value = 0.0;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::general);
    (void)end;
    if (error == std::errc::result_out_of_range) {
        value = Magnitude(*number) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return number->negative ? -value : value;
}

std::optional<CurrencyValue> ToCurrency(double amount) {
    const double count = amount * 10000.0;
    // 2^63 is exact as a double; every double below it converts to a count that fits.
    constexpr double kLimit = 9223372036854775808.0;
    if (!(count >= -kLimit && count < kLimit)) {
        return std::nullopt;
    }
    // The default rounding mode rounds to nearest with ties to even.
    return static_cast<CurrencyValue>(std::nearbyint(count));
}

double CurrencyAsDouble(CurrencyValue amount) { return static_cast<double>(amount) / 10000.0; }

std::string CurrencyText(CurrencyValue amount, std::string_view decimalSeparator) {
    // Work on the magnitude in unsigned arithmetic: the most negative count has no positive twin.
    const std::uint64_t magnitude =
        amount < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(amount) : static_cast<std::uint64_t>(amount);
    std::string text = amount < 0 ? "-" : "";
    char digits[24];
    const auto whole = std::to_chars(digits, digits + sizeof digits, magnitude / 10000);
    text.append(digits, whole.ptr);
    std::uint64_t fraction = magnitude % 10000;
    if (fraction != 0) {
        char four[4];
        for (int i = 3; i >= 0; --i) {
            four[i] = static_cast<char>('0' + fraction % 10);
            fraction /= 10;
        }
        int kept = 4;
        while (four[kept - 1] == '0') {
            --kept;
        }
        text += decimalSeparator;
        text.append(four, four + kept);
    }
    return text;
}

std::string NumberText(double value, std::string_view decimalSeparator) {
    if (value == 0.0) {
        return "0";  // minus zero too
    }
    // The shortest %.15g form: trailing zeros are already gone, and the exponent form is used from 1e15
    // up and below 1e-4.
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    std::string text;
    for (const char* p = buffer; p != written.ptr; ++p) {
        if (*p == '.') {
            text += decimalSeparator;
        } else if (*p == 'e') {
            text += 'E';
        } else {
            text += *p;
        }
    }
    return text;
}
