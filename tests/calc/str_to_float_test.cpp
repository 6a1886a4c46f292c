// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "exceptions.h"
#include "float80_test_support.h"
#include "number_text.h"

namespace zemlix::calc {
namespace {

// Checks how StrToFloat turns text into an 80-bit extended number with a given decimal separator.
// Accepted texts are mostly compared through parts(), so one wrong bit of the significand is
// enough to fail, and refused texts must raise EConvertError. Two parameterised suites hold the
// tables of accepted and refused texts for the comma; the single tests cover scaling, range, other
// separators and very long input. Several expected values depend on the order in which digits are
// gathered and powers of ten applied, not just on the number written.
const DecimalSeparator kComma = DecimalSeparator::fromUtf8(",");
// A default-constructed separator is the full stop: FullStopLocale reads "12.5" with it and
// refuses "12,5".
const DecimalSeparator kFullStop;

// The expected value's fields: the sign of a zero counts too.
struct ReadCase {
    std::string text;
    Float80Parts expected;
};

// Suits only values that a double holds exactly, such as 12.5. Given 0.1 it would widen the
// double's own rounding error into the expected significand, so such cases spell out their fields.
ReadCase exactly(std::string text, double expected) {
    return {std::move(text), Float80::fromDouble(expected).parts()};
}

class ReadsWithComma : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadsWithComma, GivesTheNumberWritten) {
    EXPECT_EQ(StrToFloat(GetParam().text, kComma).parts(), GetParam().expected)
        << "text: '" << GetParam().text << "'";
}

// Either side of the separator may be empty, and a lone separator reads as zero. An exponent
// letter without digits counts as exponent 0, so "1E-" is 1. 18446744073709551615 is 2^64 − 1, the
// largest integer that fills the 64-bit significand: the exponent field is 0x3FFF + 63 = 0x403E.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadsWithComma,
    ::testing::Values(exactly("12,5", 12.5), exactly("  12,5 ", 12.5), exactly("+12,5", 12.5),
                      exactly("-0,5", -0.5), exactly("007", 7.0), exactly(",5", 0.5),
                      exactly("5,", 5.0), exactly(",", 0.0), exactly("-,", -0.0),
                      exactly("1E3", 1000.0), exactly("1e3", 1000.0), exactly("1E+3", 1000.0),
                      exactly("1E+003", 1000.0), exactly("1E", 1.0), exactly("1E-", 1.0),
                      exactly("1e+", 1.0), exactly("1E0000005", 100000.0), exactly("1E-4999", 0.0),
                      // Values that no double holds, as the nearest extended values.
                      ReadCase{"2,5e-3", {false, 0x3FF6, 0xA3D70A3D70A3D70A}},
                      ReadCase{"0,1", {false, 0x3FFB, 0xCCCCCCCCCCCCCCCD}},
                      ReadCase{"6,28", {false, 0x4001, 0xC8F5C28F5C28F5C3}},
                      ReadCase{"18446744073709551615", {false, 0x403E, 0xFFFFFFFFFFFFFFFF}},
                      ReadCase{"1234567890123456789", {false, 0x403B, 0x891087A3EF4C08A8}},
                      ReadCase{"0,000000000000000000000000001",
                               {false, 0x3FA5, 0x9E74D1B791E07E48}},
                      ReadCase{"123456789012345678,9E9", {false, 0x4055, 0xCC3DFBE2B1E55059}}));

TEST(StrToFloat, UnderflowGivesADenormalNotAnError) {
    const Float80Parts value = StrToFloat("1E-4950", kComma).parts();
    EXPECT_FALSE(value.negative);
    // 1E-4950 lies below the smallest normal extended value, about 3.4E-4932, so the exponent
    // field must be 0; the non-zero significand then tells a denormal from a flush to zero.
    EXPECT_EQ(value.exponent, 0);
    EXPECT_NE(value.significand, 0U);
}

TEST(StrToFloat, NineteenDigitsAndSmallExponentsReadAsTheNearestValue) {
    // Exact accumulation and exact powers up to 10^27 leave one rounding.
    EXPECT_EQ(StrToFloat("1234567890123456789E-27", kFullStop).parts(),
              (Float80Parts{false, 0x3FE1, 0xA9AD7EFAD7436E80}));
    // Nineteen nines stay below 2^64, about 1.8E19, so the digits still fit the significand
    // exactly. 10^27 is exact as well, because its odd factor 5^27 is about 7.5E18.
    EXPECT_EQ(StrToFloat("9999999999999999999E27", kFullStop).parts(),
              (Float80Parts{false, 0x4097, 0xE0352F62A19E306D}));
}

TEST(StrToFloat, ScalesInThreeRoundedSteps) {
    // 10^-4940 is applied as ÷10^12, ÷10^(32·10), ÷10^(512·9): the result is
    // that of the three roundings, down into the denormals.
    // The results of the three roundings, as the x87 unit gives them; the
    // first ends down in the denormals.
    EXPECT_EQ(StrToFloat("7E-4940", kFullStop).parts(),
              (Float80Parts{false, 0x0000, 0x0000002CB614E4AF}));
    // By the same split 4393 is 9 + 32·9 + 512·8. Merging or reordering the steps can change the
    // last bits.
    EXPECT_EQ(StrToFloat("3E4393", kFullStop).parts(),
              (Float80Parts{false, 0x7901, 0xE134031CB53B515D}));
    // 1E999 is read without error, as 10^7 · 10^480 · 10^512.
    EXPECT_EQ(StrToFloat("1E999", kFullStop).parts(),
              (Float80Parts{false, 0x4CF5, 0xC2D7C194B0FE2337}));
}

TEST(StrToFloat, FullStopLocale) {
    EXPECT_EQ(StrToFloat("12.5", kFullStop), float80(12.5));
    EXPECT_THROW(StrToFloat("12,5", kFullStop), EConvertError);
}

TEST(StrToFloat, SeparatorOfMoreThanOneByte) {
    const auto momayyez = DecimalSeparator::fromUtf8("\xD9\xAB");  // U+066B
    // The literal is split because a hex escape takes in every hex digit that follows: "\xAB5"
    // would be one escape.
    EXPECT_EQ(StrToFloat("12\xD9\xAB"
                         "5",
                         momayyez),
              float80(12.5));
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
        // The message quotes the text byte for byte, including outer spaces, an embedded NUL and
        // bytes that are not UTF-8.
        EXPECT_EQ(error.message(), "'" + text + "' is not a valid floating point value");
    }
}

// Only spaces are skipped at the ends, so a tab or newline is refused. The explicit length 3 keeps
// the NUL inside the string, and the split literal stops "\0" and "2" from joining into one octal
// escape.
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
    // The largest extended value is about 1.19E4932: 4900 nines stay below it and 4940 go beyond.
    EXPECT_THROW(StrToFloat(std::string(4940, '9'), kComma), EConvertError);
}

TEST(StrToFloat, EachFurtherDigitIsOneRoundedStepOfTheValueBefore) {
    // a = a·10 + digit, each operation rounded, for every digit of a long
    // run: the digits are taken in blocks, and none may be lost or taken
    // twice where one block ends and the next begins.
    const Float80 ten = Float80::fromInt64(10);
    std::string digits = "7";
    Float80 before = StrToFloat(digits, kComma);
    for (int length = 2; length <= 300; ++length) {
        digits += static_cast<char>('0' + length % 10);
        const Float80 read = StrToFloat(digits, kComma);
        const Float80 stepped = before * ten + Float80::fromInt64(length % 10);
        ASSERT_EQ(read.parts(), stepped.parts()) << length << " digits";
        before = read;
    }
}

TEST(StrToFloat, DigitsPastTheRangeAreRefusedWhateverFollows) {
    // Once the digits have overflowed, neither a fraction nor an exponent
    // that would scale a finite value back into range, nor thousands more
    // digits, make the text a number; a bad character at its end is still
    // seen, and the whole text is quoted.
    const std::string overflowing(4940, '9');
    for (const std::string& text :
         {overflowing + ",5E-4000", overflowing + "E-4999", "0," + std::string(6000, '9') + "E-10",
          overflowing + std::string(100'000, '1') + "x", overflowing + "1,2,3",
          "-" + overflowing}) {
        try {
            StrToFloat(text, kComma);
            FAIL() << "accepted a text of " << text.size() << " bytes";
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.message(), "'" + text + "' is not a valid floating point value");
        }
    }
}

TEST(StrToFloat, FractionDigitsCountTowardOverflowToo) {
    // The fraction's digits are accumulated with the integer part.
    EXPECT_THROW(StrToFloat("1," + std::string(4940, '0'), kComma), EConvertError);
    // Leading zeros keep the gathered digits at zero, so nothing overflows here. The value is
    // 10^-4901, a tenth of the upper bound below.
    const Float80 tiny = StrToFloat("0," + std::string(4900, '0') + "1", kComma);
    EXPECT_GT(tiny, Float80());
    EXPECT_LT(tiny, float80(false, 0x0069, 0xBBB4DF56BAF62972));  // 1e-4900
}

TEST(StrToFloat, MoreThanFiveThousandFractionDigitsReadAsZero) {
    EXPECT_EQ(StrToFloat("0," + std::string(5200, '0') + "5", kComma).parts(), Float80Parts{});
}

TEST(StrToFloat, HandlesVeryLongTexts) {
    // A paste of ten million digits is refused as too large; a hundred
    // thousand fraction digits read as the number they start with.
    const std::string paste(10'000'000, '7');
    EXPECT_THROW(StrToFloat(paste, kComma), EConvertError);
    std::string fraction = "0,";
    fraction += std::string(100'000, '0');
    EXPECT_EQ(StrToFloat(fraction, kComma).parts(), Float80Parts{});
    // The only bad character comes last, after five million spaces, and the message must still
    // hold the whole text uncut.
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
