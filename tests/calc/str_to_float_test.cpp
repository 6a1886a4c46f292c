// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "exceptions.h"
#include "number_text.h"

namespace zemlix::calc {
namespace {

const DecimalSeparator kComma = DecimalSeparator::fromUtf8(",");
const DecimalSeparator kFullStop;

struct ReadCase {
    std::string text;
    long double expected;
};

class ReadsWithComma : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadsWithComma, GivesTheNumberWritten) {
    const long double value = StrToFloat(GetParam().text, kComma);
    EXPECT_EQ(value, GetParam().expected) << "text: '" << GetParam().text << "'";
    EXPECT_EQ(std::signbit(value), std::signbit(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ReadsWithComma,
    ::testing::Values(ReadCase{"12,5", 12.5L}, ReadCase{"  12,5 ", 12.5L}, ReadCase{"+12,5", 12.5L},
                      ReadCase{"-0,5", -0.5L}, ReadCase{"007", 7.0L}, ReadCase{",5", 0.5L},
                      ReadCase{"5,", 5.0L}, ReadCase{",", 0.0L}, ReadCase{"-,", -0.0L},
                      ReadCase{"1E3", 1000.0L}, ReadCase{"1e3", 1000.0L}, ReadCase{"1E+3", 1000.0L},
                      ReadCase{"1E+003", 1000.0L}, ReadCase{"2,5e-3", 0.0025L},
                      ReadCase{"1E", 1.0L}, ReadCase{"1E-", 1.0L}, ReadCase{"1e+", 1.0L},
                      ReadCase{"1E0000005", 100000.0L}, ReadCase{"0,1", 0.1L},
                      ReadCase{"6,28", 6.28L}, ReadCase{"1E-4999", 0.0L},
                      ReadCase{"18446744073709551615", 18446744073709551615.0L},
                      ReadCase{"1234567890123456789", 1234567890123456789.0L},
                      ReadCase{"0,000000000000000000000000001", 1e-27L},
                      ReadCase{"123456789012345678,9E9", 1234567890123456789e8L}));

TEST(StrToFloat, UnderflowGivesADenormalNotAnError) {
    const long double value = StrToFloat("1E-4950", kComma);
    EXPECT_EQ(std::fpclassify(value), FP_SUBNORMAL);
    EXPECT_GT(value, 0.0L);
}

TEST(StrToFloat, NineteenDigitsAndSmallExponentsReadAsTheNearestValue) {
    // Exact accumulation and exact powers up to 10^27 leave one rounding.
    EXPECT_EQ(StrToFloat("1234567890123456789E-27", kFullStop), 1234567890123456789e-27L);
    EXPECT_EQ(StrToFloat("9999999999999999999E27", kFullStop), 9999999999999999999e27L);
}

TEST(StrToFloat, ScalesInThreeRoundedSteps) {
    // 10^-4940 is applied as ÷10^12, ÷10^(32·10), ÷10^(512·9): the result is
    // that of the three roundings, down into the denormals.
    long double expected = 7.0L;
    expected /= 1e12L;
    expected /= 1e320L;
    expected /= 1e4608L;
    EXPECT_EQ(StrToFloat("7E-4940", kFullStop), expected);
    long double big = 3.0L;
    big *= 1e9L;
    big *= 1e288L;
    big *= 1e4096L;
    EXPECT_EQ(StrToFloat("3E4393", kFullStop), big);
    // 1E999 is read without error, as 10^7 · 10^480 · 10^512.
    EXPECT_EQ(StrToFloat("1E999", kFullStop), 1e7L * 1e480L * 1e512L);
}

TEST(StrToFloat, FullStopLocale) {
    EXPECT_EQ(StrToFloat("12.5", kFullStop), 12.5L);
    EXPECT_THROW(StrToFloat("12,5", kFullStop), EConvertError);
}

TEST(StrToFloat, SeparatorOfMoreThanOneByte) {
    const auto momayyez = DecimalSeparator::fromUtf8("\xD9\xAB");  // U+066B
    EXPECT_EQ(StrToFloat("12\xD9\xAB"
                         "5",
                         momayyez),
              12.5L);
    EXPECT_THROW(StrToFloat("12\xD9"
                            "5",
                            momayyez),
                 EConvertError);
}

class RefusedWithComma : public ::testing::TestWithParam<std::string> {};

TEST_P(RefusedWithComma, RaisesTheConversionErrorQuotingTheText) {
    const std::string& text = GetParam();
    try {
        StrToFloat(text, kComma);
        FAIL() << "accepted '" << text << "'";
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.message(), "'" + text + "' is not a valid floating point value");
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, RefusedWithComma,
                         ::testing::Values("", " ", "   ", "-", "+", "E5", "12.5", "1 000",
                                           "1\xC2\xA0"
                                           "000",
                                           "1,2,3", "12,5 мкГн", "\t12", "12\t", "- 5", "5 E3",
                                           "1E5000", "1E4999", "1E+-3", "--5", "+-5", "0x10", "INF",
                                           "NAN", "1e3,5", "\n", "5\n", "\xFF\xFE",
                                           std::string("1\0"
                                                       "2",
                                                       3),
                                           "١٢"));

TEST(StrToFloat, TooManyIntegerDigitsOverflow) {
    EXPECT_NO_THROW(StrToFloat(std::string(4900, '9'), kComma));
    EXPECT_THROW(StrToFloat(std::string(4940, '9'), kComma), EConvertError);
}

TEST(StrToFloat, FractionDigitsCountTowardOverflowToo) {
    // The fraction's digits are accumulated with the integer part.
    EXPECT_THROW(StrToFloat("1," + std::string(4940, '0'), kComma), EConvertError);
    const long double tiny = StrToFloat("0," + std::string(4900, '0') + "1", kComma);
    EXPECT_GT(tiny, 0.0L);
    EXPECT_LT(tiny, 1e-4900L);
}

TEST(StrToFloat, MoreThanFiveThousandFractionDigitsReadAsZero) {
    EXPECT_EQ(StrToFloat("0," + std::string(5200, '0') + "5", kComma), 0.0L);
}

TEST(StrToFloat, HandlesVeryLongTexts) {
    // A paste of ten million digits is refused as too large; a hundred
    // thousand fraction digits read as the number they start with.
    const std::string paste(10'000'000, '7');
    EXPECT_THROW(StrToFloat(paste, kComma), EConvertError);
    std::string fraction = "0,";
    fraction += std::string(100'000, '0');
    EXPECT_EQ(StrToFloat(fraction, kComma), 0.0L);
    std::string longInvalid(5'000'000, ' ');
    longInvalid += 'x';
    try {
        StrToFloat(longInvalid, kComma);
        FAIL();
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.message(), "'" + longInvalid + "' is not a valid floating point value");
    }
}

}  // namespace
}  // namespace zemlix::calc
