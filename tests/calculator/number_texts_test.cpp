/*
 * Checks how text is read as a double, how a double is rounded to a currency amount counted in
 * ten-thousandths, and how such amounts and plain doubles are written back as text. Each table of
 * rows runs through one test body that calls a single function, so rows share no state and can run
 * in any order. A row's name becomes part of its test name, so it must be unique in its table and
 * hold only letters, digits and underscores. A scale test outside the tables feeds the reader
 * about a megabyte at a time.
 */
#include "calculator/number_texts.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

struct ReadCase {
    const char* name;
    // A std::string rather than a C string, because some rows hold a NUL byte with more text after
    // it.
    std::string text;
    double expected;
};

// Rows show by name in test listings, not as bytes.
void PrintTo(const ReadCase& c, std::ostream* out) { *out << c.name; }

class ReadNumberTest : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadNumberTest, ReadsByTheGrammar) {
    const ReadCase& c = GetParam();
    const double value = ReadNumber(c.text);
    // Exact equality, not a tolerance: a result one bit off the nearest double fails the row.
    EXPECT_EQ(value, c.expected) << "text: " << c.text;
    // 0.0 == -0.0 holds, so the line above can't tell the two apart. For "-1e-400" a reader that
    // lost the sign would pass there and fail here.
    EXPECT_EQ(std::signbit(value), std::signbit(c.expected)) << "sign of " << c.text;
}

// Spaces, tabs and line feeds are skipped wherever they stand, so "1 E - 2" reads as 1E-2, which
// is 0.01. Any other byte that doesn't fit ends the number, and what was read so far counts: "3,5"
// gives 3 and "1e" gives 1. Literals are split after an escape where the next digit would join it:
// "\xA0" "5" is two bytes, and "\0" "6" keeps the NUL apart from the 6. Strings with a NUL also
// need their explicit length, or they would be cut short there.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadNumberTest,
    testing::Values(ReadCase{"Empty", "", 0.0}, ReadCase{"Letters", "abc", 0.0},
                    ReadCase{"TrailingLetters", "12abc", 12.0}, ReadCase{"CommaEndsNumber", "3,5", 3.0},
                    ReadCase{"Period", "3.5", 3.5}, ReadCase{"BlankBetweenDigits", "1 5", 15.0},
                    ReadCase{"Negative", "-2", -2.0}, ReadCase{"ExplicitPlus", "+7", 7.0},
                    ReadCase{"LeadingPeriod", ".5", 0.5}, ReadCase{"Exponent", "1e2", 100.0},
                    ReadCase{"Percent", "5%", 5.0}, ReadCase{"TabsAndLineFeeds", "\t1\n2 . 5", 12.5},
                    ReadCase{"BlanksInsideExponent", "1 E - 2", 0.01}, ReadCase{"SignBeforeBlank", "- 4", -4.0},
                    ReadCase{"NegativeLeadingPeriod", "-.25", -0.25}, ReadCase{"PeriodAfterDigits", "5.", 5.0},
                    ReadCase{"LonePeriod", ".", 0.0}, ReadCase{"LoneSign", "-", 0.0}, ReadCase{"TwoSigns", "+-1", 0.0},
                    ReadCase{"SecondPeriodEnds", "1.2.3", 1.2}, ReadCase{"ExponentLetterAlone", "1e", 1.0},
                    ReadCase{"ExponentSignAlone", "2E+", 2.0}, ReadCase{"ExponentLetterThenLetter", "3ex", 3.0},
                    ReadCase{"NegativeZero", "-0", -0.0}, ReadCase{"HexIsNotRead", "0x1A", 0.0},
                    ReadCase{"InfinityWordIsNotRead", "inf", 0.0}, ReadCase{"NanWordIsNotRead", "nan", 0.0},
                    ReadCase{"OtherBlanksEnd", "1\r2", 1.0},
                    ReadCase{"NoBreakSpaceEnds",
                             "1\xC2\xA0"
                             "5",
                             1.0},
                    ReadCase{"FullWidthDigitsAreNotDigits", "\xEF\xBC\x91\xEF\xBC\x92", 0.0},
                    ReadCase{"NulEndsNumber",
                             std::string("5\0"
                                         "6",
                                         3),
                             5.0},
                    ReadCase{"NulFirst",
                             std::string("\0"
                                         "6",
                                         2),
                             0.0},
                    ReadCase{"InvalidUtf8Ends",
                             "12\xFF"
                             "3",
                             12.0},
                    ReadCase{"LongMantissaRoundsOnce", "123456789012345678901234567890", 1.2345678901234568e+29},
                    ReadCase{"TooLarge", "1e400", kInf}, ReadCase{"TooLargeNegative", "-1e400", -kInf},
                    ReadCase{"HugeExponent", "1e99999999999999999999999", kInf}, ReadCase{"TooSmall", "1e-400", 0.0},
                    ReadCase{"TooSmallNegative", "-1e-400", -0.0},
                    ReadCase{"TinyExponent", "5e-99999999999999999999999", 0.0},
                    ReadCase{"Subnormal", "4.9e-324", 4.9406564584124654e-324},
                    ReadCase{"JustAboveLargest", "1.7976931348623159e308", kInf},
                    ReadCase{"LargestDouble", "1.7976931348623157e308", 1.7976931348623157e308},
                    ReadCase{"ThousandDigits", std::string(1000, '9'), kInf},
                    ReadCase{"TenThousandFractionDigits", "0." + std::string(10000, '0') + "1", 0.0},
                    ReadCase{"ZerosThenExponent", std::string(5000, '0') + "1e-2", 0.01},
                    ReadCase{"ZeroWithHugeExponent", "0e99999", 0.0}),
    [](const testing::TestParamInfo<ReadCase>& row) { return std::string(row.param.name); });

TEST(ReadNumberScale, MegabyteOfDigitsAndBlanks) {
    // A pasted megabyte reads by the same rules: blanks between digits join them.
    std::string digits;
    for (int i = 0; i < 500000; ++i) {
        digits += "1 ";
    }
    // The blanks drop out and leave 500000 ones in a row, a value near 1.1e499999 and far past the
    // largest double of about 1.8e308.
    EXPECT_EQ(ReadNumber(digits), kInf);
    EXPECT_EQ(ReadNumber(std::string(1 << 20, ' ') + "42"), 42.0);
    // The first NUL ends the number before any digit, so the result is 0, as for empty text.
    EXPECT_EQ(ReadNumber(std::string(1 << 20, '\0')), 0.0);
}

struct CurrencyCase {
    const char* name;
    double amount;
    // Counted in ten-thousandths, so 2507758 stands for 250.7758. An empty optional means the
    // amount has no currency value, as for a NaN, an infinity or a figure out of range.
    std::optional<CurrencyValue> expected;
};

// Rows show by name in test listings, not as bytes.
void PrintTo(const CurrencyCase& c, std::ostream* out) { *out << c.name; }

class ToCurrencyTest : public testing::TestWithParam<CurrencyCase> {};

TEST_P(ToCurrencyTest, RoundsHalfToEvenWithinRange) { EXPECT_EQ(ToCurrency(GetParam().amount), GetParam().expected); }

// The halves use fractions that a double holds exactly, so the ties are real: 1.03125 gives
// 10312.5 and goes to the even 10312, while 1.09375 gives 10937.5 and goes to 10938. At the top
// the scaled value is itself rounded to a double, and these lie 1024 apart just below 2^63. So
// 922337203685477.5 gives 9223372036854774784, not ...5000. With .625 the product rounds to 2^63,
// which is one too many as a positive amount but fits as a negative one.
INSTANTIATE_TEST_SUITE_P(
    Amounts, ToCurrencyTest,
    testing::Values(CurrencyCase{"WorkedAmount", 250.77578344648637, 2507758}, CurrencyCase{"Zero", 0.0, 0},
                    CurrencyCase{"HalfDown", 1.03125, 10312}, CurrencyCase{"HalfUp", 1.09375, 10938},
                    CurrencyCase{"NegativeHalf", -1.03125, -10312}, CurrencyCase{"OtherHalfDown", 0.28125, 2812},
                    CurrencyCase{"OtherHalfUp", 0.34375, 3438}, CurrencyCase{"NearlyHalf", 0.00004999, 0},
                    CurrencyCase{"LargestThatFits", 922337203685477.5, INT64_C(9223372036854774784)},
                    CurrencyCase{"FirstBeyond", 922337203685477.625, std::nullopt},
                    CurrencyCase{"MostNegative", -922337203685477.625, std::numeric_limits<CurrencyValue>::min()},
                    CurrencyCase{"BeyondMostNegative", -922337203685477.75, std::nullopt},
                    CurrencyCase{"Infinity", kInf, std::nullopt}, CurrencyCase{"NegativeInfinity", -kInf, std::nullopt},
                    CurrencyCase{"NotANumber", std::numeric_limits<double>::quiet_NaN(), std::nullopt}),
    [](const testing::TestParamInfo<CurrencyCase>& row) { return std::string(row.param.name); });

struct TextCase {
    const char* name;
    CurrencyValue amount;
    // A string and not a single char, since a separator may take several bytes in UTF-8.
    const char* separator;
    const char* expected;
};

// Rows show by name in test listings, not as bytes.
void PrintTo(const TextCase& c, std::ostream* out) { *out << c.name; }

class CurrencyTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(CurrencyTextTest, WritesFourDecimalsAtMost) {
    EXPECT_EQ(CurrencyText(GetParam().amount, GetParam().separator), GetParam().expected);
}

// 12500 splits into 1 and 2500, and dropping the trailing zeros leaves "1,25". With -5000 the
// whole part is 0 and carries no sign, so the minus has to come from the amount itself. The most
// negative amount has no positive counterpart in its type, so code that simply negates it before
// writing digits would overflow.
INSTANTIATE_TEST_SUITE_P(
    Amounts, CurrencyTextTest,
    testing::Values(TextCase{"WholeHasNoSeparator", 2300000, ",", "230"},
                    TextCase{"FrenchSeparator", 2507758, ",", "250,7758"},
                    TextCase{"EnglishSeparator", 2507758, ".", "250.7758"},
                    TextCase{"TrailingZerosDropped", 12500, ",", "1,25"}, TextCase{"Zero", 0, ",", "0"},
                    TextCase{"SmallestFraction", 1, ",", "0,0001"}, TextCase{"NegativeFraction", -5000, ",", "-0,5"},
                    TextCase{"NegativeWhole", -1100000, ".", "-110"},
                    TextCase{"Largest", std::numeric_limits<CurrencyValue>::max(), ",", "922337203685477,5807"},
                    TextCase{"MostNegative", std::numeric_limits<CurrencyValue>::min(), ",", "-922337203685477,5808"},
                    TextCase{"MultiByteSeparator", 2507758, "\xD9\xAB",
                             "250\xD9\xAB"
                             "7758"}),
    [](const testing::TestParamInfo<TextCase>& row) { return std::string(row.param.name); });

struct NumberCase {
    const char* name;
    double value;
    const char* separator;
    const char* expected;
};

// Rows show by name in test listings, not as bytes.
void PrintTo(const NumberCase& c, std::ostream* out) { *out << c.name; }

class NumberTextTest : public testing::TestWithParam<NumberCase> {};

TEST_P(NumberTextTest, WritesFifteenDigitsAtMost) {
    EXPECT_EQ(NumberText(GetParam().value, GetParam().separator), GetParam().expected);
}

// Values are rounded to 15 significant digits, then trailing zeros go: 28.30709999999999 has 16
// digits and becomes 28,3071. The exponent form starts where 15 digits can't reach the separator,
// at 1e15, and below 0.0001; its exponent has at least two digits, as in "1E-05". Negative zero is
// written without a sign, although ReadNumber keeps that sign when reading.
INSTANTIATE_TEST_SUITE_P(Values, NumberTextTest,
                         testing::Values(NumberCase{"Zero", 0.0, ",", "0"}, NumberCase{"MinusZero", -0.0, ",", "0"},
                                         NumberCase{"WorkedInterest", 20.775800000000004, ",", "20,7758"},
                                         NumberCase{"WorkedInterestEnglish", 20.775800000000004, ".", "20.7758"},
                                         NumberCase{"BelowItsDigits", 28.30709999999999, ",", "28,3071"},
                                         NumberCase{"OneThird", 1.0 / 3.0, ",", "0,333333333333333"},
                                         NumberCase{"Negative", -192.45679999999993, ",", "-192,4568"},
                                         NumberCase{"WholeNumber", 230.0, ",", "230"},
                                         NumberCase{"FifteenDigitsBeforeSeparator", 999999999999999.4, ",",
                                                    "999999999999999"},
                                         NumberCase{"RoundedToFifteen", 123456789012345.6, ",", "123456789012346"},
                                         NumberCase{"SixteenDigitsTakeExponent", 1e15, ",", "1E+15"},
                                         NumberCase{"LargeWithFraction", -1.5e300, ",", "-1,5E+300"},
                                         NumberCase{"SmallestPositional", 0.0001, ",", "0,0001"},
                                         NumberCase{"SmallTakesExponent", 1e-5, ",", "1E-05"},
                                         NumberCase{"SmallWithFraction", 1.234e-7, ",", "1,234E-07"},
                                         NumberCase{"Subnormal", 5e-324, ",", "4,94065645841247E-324"},
                                         NumberCase{"MultiByteSeparator", 0.5, "\xD9\xAB",
                                                    "0\xD9\xAB"
                                                    "5"}),
                         [](const testing::TestParamInfo<NumberCase>& row) { return std::string(row.param.name); });

}  // namespace
