// Fuzzes ReadNumber with any bytes: the text is the whole input.
//
// Properties:
// - the result is never NaN;
// - it is the number at the start of the text as the plainly-written reader in reference.h finds it,
//   bit for bit, zero signs included;
// - a space, tab or line feed inserted anywhere changes nothing;
// - text appended after the input that starts with a byte that cannot continue a number changes nothing;
// - a minus sign put in front of a text whose first non-blank byte is not a sign negates the result (a
//   text without a number still reads as a positive zero), and a plus sign leaves it as it is.

#include "calculator/number_texts.h"
#include "reference.h"

#include <clocale>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace {

// Up to this length every property is checked; longer inputs (run by tools/fuzz.sh, beyond libFuzzer's
// -max_len) only read by the same rules with a blank inserted and a text appended.
constexpr std::size_t kReferenceLength = 16384;
constexpr std::size_t kEveryPositionLength = 64;  // shorter inputs get a blank at every position

constexpr char kBlanks[] = {' ', '\t', '\n'};
// Bytes that no number continues with, a blank excepted: the period, E/e, signs and digits are left out.
constexpr std::string_view kEnders[] = {",",    "%", "x", "\x01", "\xC2\xA0",
                                        "\xFF", "a", ";", "/",    std::string_view("\0", 1)};

std::uint64_t Hash(std::string_view text) {
    std::uint64_t hash = 14695981039346656037u;
    for (const char c : text) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211u;
    }
    return hash;
}

void CheckSame(double expected, double got, const char* what, std::string_view text) {
    FUZZ_CHECK(reference::SameBits(expected, got),
               "%s: %a (bits %016llx) expected, %a (bits %016llx) read, text of %zu bytes", what, expected,
               static_cast<unsigned long long>(reference::Bits(expected)), got,
               static_cast<unsigned long long>(reference::Bits(got)), text.size());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The reference reads with strtod, which needs the "C" locale's period.
    FUZZ_CHECK(std::strcmp(std::localeconv()->decimal_point, ".") == 0, "the fuzz target runs under the C locale");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const double value = ReadNumber(text);
    FUZZ_CHECK(!std::isnan(value), "ReadNumber gave NaN for a text of %zu bytes", size);

    if (size > kReferenceLength) {
        // Pasted megabytes: one blank somewhere and one appended text, so that the few reads stay within
        // libFuzzer's time limit under the sanitizers.
        const std::uint64_t pick = Hash(text);
        std::string spaced = text;
        spaced.insert(pick % (size + 1), 1, kBlanks[(pick >> 32) % 3]);
        CheckSame(value, ReadNumber(spaced), "blank inserted", spaced);
        spaced = text;
        spaced += ",9";
        CheckSame(value, ReadNumber(spaced), "text appended", spaced);
        return 0;
    }

    CheckSame(reference::ReadNumber(text), value, "reference reader", text);

    // A blank anywhere is skipped.
    if (size <= kEveryPositionLength) {
        for (std::size_t at = 0; at <= size; ++at) {
            for (char blank : kBlanks) {
                std::string spaced = text;
                spaced.insert(at, 1, blank);
                CheckSame(value, ReadNumber(spaced), "blank inserted", spaced);
            }
        }
    } else {
        const std::uint64_t hash = Hash(text);
        for (int round = 0; round < 3; ++round) {
            const std::uint64_t pick = hash >> (round * 16);
            std::string spaced = text;
            spaced.insert(pick % (size + 1), 1, kBlanks[(pick >> 8) % 3]);
            CheckSame(value, ReadNumber(spaced), "blank inserted", spaced);
        }
    }

    // What follows a byte that cannot continue the number does not count.
    for (std::string_view ender : kEnders) {
        std::string longer = text;
        longer += ender;
        longer += text;  // anything may follow: the input itself again
        CheckSame(value, ReadNumber(longer), "text appended", longer);
    }

    // An explicit sign in front.
    const std::string stripped = reference::WithoutBlanks(text);
    if (stripped.empty() || (stripped[0] != '+' && stripped[0] != '-')) {
        if (reference::NumberLength(stripped) == 0) {
            CheckSame(0.0, value, "no number", text);
            CheckSame(0.0, ReadNumber("-" + text), "minus sign before no number", text);
        } else {
            CheckSame(-value, ReadNumber("-" + text), "minus sign in front", text);
        }
        CheckSame(value, ReadNumber("+" + text), "plus sign in front", text);
    }
    return 0;
}
