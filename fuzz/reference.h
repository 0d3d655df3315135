#pragma once

// Slow, plainly-written re-implementations of what the core's number texts and monthly plan promise,
// used by the fuzz targets as the expected side of every comparison. Nothing here calls the core.

#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

// Stops the run with a message that libFuzzer keeps next to the input that caused it.
#define FUZZ_CHECK(condition, ...)                                                             \
    do {                                                                                       \
        if (!(condition)) {                                                                    \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
            std::fprintf(stderr, "  " __VA_ARGS__);                                            \
            std::fprintf(stderr, "\n");                                                        \
            std::abort();                                                                      \
        }                                                                                      \
    } while (0)

namespace reference {

inline std::uint64_t Bits(double value) { return std::bit_cast<std::uint64_t>(value); }
inline bool SameBits(double a, double b) { return Bits(a) == Bits(b); }

inline bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The text with every space, tab and line feed taken out.
inline std::string WithoutBlanks(std::string_view text) {
    std::string kept;
    for (char c : text) {
        if (!IsBlank(c)) {
            kept += c;
        }
    }
    return kept;
}

// The length of the number at the start of a text without blanks: sign, digits, a period and digits (one
// digit at least in all), then an exponent letter, sign and digits only when digits follow. 0 when the
// text does not start with a number.
inline std::size_t NumberLength(std::string_view s) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        ++i;
    }
    std::size_t digits = 0;
    while (i < s.size() && IsDigit(s[i])) {
        ++i;
        ++digits;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && IsDigit(s[i])) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0) {
        return 0;
    }
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) {
            ++j;
        }
        const std::size_t firstExponentDigit = j;
        while (j < s.size() && IsDigit(s[j])) {
            ++j;
        }
        if (j > firstExponentDigit) {
            i = j;
        }
    }
    return i;
}

// What ReadNumber must give: the number converted by glibc's strtod, which rounds correctly, gives an
// infinity of the sign beyond the range and the correctly rounded tiny value (down to a zero of the
// sign) below it. The fuzz targets never call setlocale, so strtod reads a period as in the "C" locale.
inline double ReadNumber(std::string_view text) {
    const std::string stripped = WithoutBlanks(text);
    const std::size_t length = NumberLength(stripped);
    if (length == 0) {
        return 0.0;
    }
    const std::string number = stripped.substr(0, length);
    errno = 0;
    char* end = nullptr;
    const double value = std::strtod(number.c_str(), &end);
    FUZZ_CHECK(end == number.c_str() + number.size(), "strtod stopped early in \"%s\"", number.c_str());
    return value;  // ERANGE already comes with the infinity or the rounded tiny value of the sign
}

// printf's %.15g with the period and the exponent letter as the program writes them; zeros of both signs
// as "0". Infinities and NaN as printf writes them ("inf", "-inf", "nan", "-nan").
inline std::string NumberText(double value, std::string_view separator) {
    if (value == 0.0) {
        return "0";
    }
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    std::string text;
    for (const char* p = buffer; *p != '\0'; ++p) {
        if (*p == '.') {
            text += separator;
        } else if (*p == 'e') {
            text += 'E';
        } else {
            text += *p;
        }
    }
    return text;
}

// The count of ten-thousandths nearest to amount*10000 (the product rounded as a double first), ties to
// the even count; nothing when the product is NaN or outside [-2^63, 2^63).
inline std::optional<std::int64_t> ToCurrency(double amount) {
    const double count = amount * 10000.0;
    const double limit = 9223372036854775808.0;  // 2^63
    if (std::isnan(count) || count < -limit || count >= limit) {
        return std::nullopt;
    }
    // Rounded by its magnitude, where the part past the whole units is exact (Sterbenz), then signed.
    const double magnitude = std::fabs(count);
    const double below = std::floor(magnitude);
    const double past = magnitude - below;
    double nearest;
    if (past < 0.5) {
        nearest = below;
    } else if (past > 0.5) {
        nearest = below + 1.0;
    } else {
        nearest = std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
    }
    if (count < 0.0) {
        nearest = -nearest;
    }
    return static_cast<std::int64_t>(nearest);
}

// Reads an amount text as CurrencyText must write it: "-" only for a negative amount, the whole part
// without leading zeros, then nothing or the separator and one to four digits not ending in 0. Gives the
// count of ten-thousandths, computed with integers; nothing when the text is not of that form.
inline std::optional<std::int64_t> ParseCurrencyText(std::string_view text, std::string_view separator) {
    std::size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative) {
        ++i;
    }
    const std::size_t wholeStart = i;
    unsigned __int128 whole = 0;
    while (i < text.size() && IsDigit(text[i])) {
        whole = whole * 10 + static_cast<unsigned>(text[i] - '0');
        if (whole > static_cast<unsigned __int128>(1) << 64) {
            return std::nullopt;
        }
        ++i;
    }
    const std::size_t wholeDigits = i - wholeStart;
    if (wholeDigits == 0 || (wholeDigits > 1 && text[wholeStart] == '0')) {
        return std::nullopt;
    }
    unsigned __int128 fraction = 0;
    if (i < text.size()) {
        if (text.substr(i, separator.size()) != separator) {
            return std::nullopt;
        }
        i += separator.size();
        const std::size_t fractionStart = i;
        while (i < text.size() && IsDigit(text[i])) {
            fraction = fraction * 10 + static_cast<unsigned>(text[i] - '0');
            ++i;
        }
        const std::size_t fractionDigits = i - fractionStart;
        if (i != text.size() || fractionDigits == 0 || fractionDigits > 4 || text[i - 1] == '0') {
            return std::nullopt;
        }
        for (std::size_t d = fractionDigits; d < 4; ++d) {
            fraction *= 10;
        }
    }
    const unsigned __int128 magnitude = whole * 10000 + fraction;
    if (negative) {
        if (magnitude == 0 || magnitude > static_cast<unsigned __int128>(1) << 63) {
            return std::nullopt;  // "-0" is not written, and nothing lies below -2^63
        }
        return static_cast<std::int64_t>(-static_cast<__int128>(magnitude));
    }
    if (magnitude >= static_cast<unsigned __int128>(1) << 63) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(magnitude);
}

// The significant digits of a number text: the digits before any exponent letter, from the first nonzero
// one on (one for a text that is all zeros).
inline int SignificantDigits(std::string_view text) {
    int counted = 0;
    bool started = false;
    for (char c : text) {
        if (c == 'E' || c == 'e') {
            break;
        }
        if (IsDigit(c)) {
            started = started || c != '0';
            counted += started ? 1 : 0;
        }
    }
    return started ? counted : 1;
}

// How often separator occurs in text, not overlapping.
inline int Occurrences(std::string_view text, std::string_view separator) {
    int found = 0;
    for (std::size_t at = text.find(separator); at != std::string_view::npos;
         at = text.find(separator, at + separator.size())) {
        ++found;
    }
    return found;
}

inline std::string Replaced(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// The plan by its definition: balance = capital + payment, then for each whole month from 1 up to the
// month count, balance = balance * (1 + monthly rate) + payment, each operation rounded on its own.
// Steps beyond `limit` are not computed; the outcome is still known when the balance has come back to
// the same bits after two steps (it then alternates for good), or when it lies beyond the amount's range
// on a side that a rate of 0 or more and a payment pushing the same way can only push further out.
struct PlanOutcome {
    bool known = false;
    bool overflow = false;
    double balance = 0.0;          // when known and not an overflow: the balance after every step
    std::int64_t amount = 0;       // when known and not an overflow
    double interest = 0.0;         // when known and not an overflow
    bool repeatFound = false;      // the balance came back to the same bits two steps later...
    std::uint64_t repeatStep = 0;  // ...at this step
};

inline PlanOutcome Plan(double capital, double monthlyRate, double payment, double monthCount, std::uint64_t limit) {
    PlanOutcome outcome;
    const double growth = 1.0 + monthlyRate;
    const double steps = monthCount >= 1.0 ? std::floor(monthCount) : 0.0;
    const double payments = 1.0 + steps;
    double twoBack = 0.0;
    double oneBack = 0.0;
    double balance = capital + payment;
    std::uint64_t done = 0;
    bool settled = false;
    double final = 0.0;
    while (static_cast<double>(done) < steps && done < limit) {
        twoBack = oneBack;
        oneBack = balance;
        balance = balance * growth + payment;
        ++done;
        if (done >= 2 && SameBits(balance, twoBack)) {
            // From here on the balance alternates between oneBack and balance: the parity of the steps
            // left decides which one the last step gives.
            outcome.repeatFound = true;
            outcome.repeatStep = done;
            const bool leftEven = std::fmod(steps, 2.0) == static_cast<double>(done % 2);
            final = leftEven ? balance : oneBack;
            settled = true;
            break;
        }
    }
    if (!settled && static_cast<double>(done) >= steps) {
        final = balance;
        settled = true;
    }
    // Whatever the amount, an infinite capital or an infinite sum of payments leaves no finite interest.
    if (!std::isfinite(capital) || !std::isfinite(payments * payment)) {
        outcome.known = true;
        outcome.overflow = true;
        return outcome;
    }
    if (!settled) {
        const bool beyond = !ToCurrency(balance).has_value();
        const bool pushedOut =
            growth >= 1.0 && ((balance > 0.0 && payment >= 0.0) || (balance < 0.0 && payment <= 0.0));
        if (beyond && std::isfinite(balance) && pushedOut) {
            outcome.known = true;
            outcome.overflow = true;
        }
        return outcome;
    }
    outcome.known = true;
    const std::optional<std::int64_t> amount = ToCurrency(final);
    if (!amount) {
        outcome.overflow = true;
        return outcome;
    }
    const double interest = (static_cast<double>(*amount) / 10000.0 - capital) - payments * payment;
    if (!std::isfinite(interest)) {
        outcome.overflow = true;
        return outcome;
    }
    outcome.balance = final;
    outcome.amount = *amount;
    outcome.interest = interest;
    return outcome;
}

}  // namespace reference
