// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "float80_test_support.h"
#include "number_text.h"

namespace zemlix::calc {
namespace {

// Pins the texts that FloatToStrF makes in the general format, from singles by way of the helper
// general and from extended values given by their fields. The parameterised table covers rounding,
// the choice between plain and exponent notation, and the special values with a comma. The
// separate tests cover the separator, the limits on precision, the ends of the extended range and
// unusual encodings.
const DecimalSeparator kComma = DecimalSeparator::fromUtf8(",");
// A default-constructed separator is the full stop, as the text "0.209" below requires.
const DecimalSeparator kFullStop;

// Widening a single to extended is exact, so the digits shown are those of the single itself, not
// of the decimal literal in the source.
std::string general(float value, int precision, const DecimalSeparator& separator = kComma) {
    return FloatToStrF(Float80::fromFloat(value), ffGeneral, precision, 2, separator);
}

struct WriteCase {
    float value;
    std::string atThree;
    std::string atFive;
};

class WritesSingles : public ::testing::TestWithParam<WriteCase> {};

TEST_P(WritesSingles, AtThreeAndFiveDigits) {
    EXPECT_EQ(general(GetParam().value, 3), GetParam().atThree) << GetParam().value;
    EXPECT_EQ(general(GetParam().value, 5), GetParam().atFive) << GetParam().value;
}

// Rounding comes before the choice of notation: at three digits 999.5 becomes 1000, which needs
// four digits before the separator, so it shows as 1E3, while 0.00009999 becomes 0,0001 and stays
// plain. Exact ties go away from zero: 1.03125 gives 1,0313 at five digits, and its negative
// -1,0313. 2.675F is no tie, since the single is about 2.67499995, hence 2,67. Negative zero and
// negative NaN lose their sign; negative infinity keeps it.
INSTANTIATE_TEST_SUITE_P(
    Values, WritesSingles,
    ::testing::Values(
        WriteCase{0.20871F, "0,209", "0,20871"}, WriteCase{1234.5F, "1,23E3", "1234,5"},
        WriteCase{123456.0F, "1,23E5", "1,2346E5"}, WriteCase{0.00001234F, "1,23E-5", "1,234E-5"},
        WriteCase{-4.5F, "-4,5", "-4,5"}, WriteCase{0.0001F, "0,0001", "0,0001"},
        WriteCase{99.96F, "100", "99,96"}, WriteCase{0.00009999F, "0,0001", "9,999E-5"},
        WriteCase{1000.0F, "1E3", "1000"}, WriteCase{999.5F, "1E3", "999,5"},
        WriteCase{12345.6F, "1,23E4", "12346"}, WriteCase{99999.5F, "1E5", "1E5"},
        WriteCase{1.03125F, "1,03", "1,0313"}, WriteCase{-1.03125F, "-1,03", "-1,0313"},
        WriteCase{2.0F / 3.0F, "0,667", "0,66667"}, WriteCase{0.0F, "0", "0"},
        WriteCase{-0.0F, "0", "0"}, WriteCase{12.3455F, "12,3", "12,345"},
        WriteCase{1.00005F, "1", "1"}, WriteCase{2.675F, "2,67", "2,675"},
        WriteCase{100.0F, "100", "100"}, WriteCase{1e30F, "1E30", "1E30"},
        WriteCase{1e-5F, "1E-5", "1E-5"},
        WriteCase{std::numeric_limits<float>::max(), "3,4E38", "3,4028E38"},
        WriteCase{-std::numeric_limits<float>::denorm_min(), "-1,4E-45", "-1,4013E-45"},
        WriteCase{std::numeric_limits<float>::quiet_NaN(), "NAN", "NAN"},
        WriteCase{-std::numeric_limits<float>::quiet_NaN(), "NAN", "NAN"},
        WriteCase{std::numeric_limits<float>::infinity(), "INF", "INF"},
        WriteCase{-std::numeric_limits<float>::infinity(), "-INF", "-INF"}));

TEST(FloatToStrF, UsesTheSeparatorItIsGiven) {
    EXPECT_EQ(general(0.20871F, 3, kFullStop), "0.209");
    EXPECT_EQ(general(1.5e-7F, 3, kFullStop), "1.5E-7");
}

TEST(FloatToStrF, ClampsThePrecision) {
    // Precisions below 2 count as 2, so 0 and -5 both give 0,67. Above 18 they count as 18: asking
    // for 40 digits of two thirds gives seventeen sixes and a 7.
    EXPECT_EQ(general(2.0F / 3.0F, 0), "0,67");
    EXPECT_EQ(general(2.0F / 3.0F, -5), "0,67");
    EXPECT_EQ(FloatToStrF(float80(false, 0x3FFE, 0xAAAAAAAAAAAAAAAB), ffGeneral, 40, 2, kComma),
              "0,666666666666666667");
}

TEST(FloatToStrF, ShowsEighteenDigitsOfExtendedValues) {
    EXPECT_EQ(FloatToStrF(float80(false, 0x3FFB, 0xCCCCCCCCCCCCCCCD), ffGeneral, 18, 2, kFullStop),
              "0.1");
    EXPECT_EQ(FloatToStrF(Float80::fromUint64(123456789012345678), ffGeneral, 18, 2, kFullStop),
              "123456789012345678");
    // Nineteen digits before the separator exceed the precision of 18, so the value turns to
    // exponent notation and its last digits 789 round to 79.
    EXPECT_EQ(FloatToStrF(Float80::fromUint64(1234567890123456789), ffGeneral, 18, 2, kFullStop),
              "1.23456789012345679E18");
}

TEST(FloatToStrF, ExtremeExtendedValues) {
    EXPECT_EQ(FloatToStrF(Float80::fromParts(kLargestFloat80), ffGeneral, 5, 2, kFullStop),
              "1.1897E4932");
    EXPECT_EQ(FloatToStrF(Float80::fromParts(kSmallestNormalFloat80), ffGeneral, 5, 2, kFullStop),
              "3.3621E-4932");
    // An extended denormal, which no single widens to, shows as 0.
    EXPECT_EQ(FloatToStrF(Float80::fromParts(kSmallestDenormalFloat80), ffGeneral, 5, 2, kFullStop),
              "0");
}

TEST(FloatToStrF, EncodingsTheUnitDoesNotMake) {
    // A zero exponent field shows 0, also with the integer bit set (a pseudo
    // denormal); the unit refuses unnormals and pseudo infinities as invalid
    // operands, and they show as not-a-number.
    EXPECT_EQ(FloatToStrF(float80(false, 0x0000, 0xFFFFFFFFFFFFFFFF), ffGeneral, 5, 2, kComma),
              "0");
    EXPECT_EQ(FloatToStrF(float80(true, 0x0000, 0x8000000000000000), ffGeneral, 5, 2, kComma), "0");
    EXPECT_EQ(FloatToStrF(float80(false, 0x3FFF, 0x4000000000000000), ffGeneral, 5, 2, kComma),
              "NAN");
    EXPECT_EQ(FloatToStrF(float80(false, 0x7FFF, 0x0000000000000000), ffGeneral, 5, 2, kComma),
              "NAN");
}

TEST(FloatToStrF, KeepsEveryDigitWhereTheDecimalExponentEstimateIsTooHigh) {
    // For 2^-16374 (8.606984046366959376E-4930) the estimate from the binary
    // exponent is one decade too high; the digits must not shift.
    EXPECT_EQ(FloatToStrF(powerOfTwo(-16374), ffGeneral, 5, 2, kFullStop), "8.607E-4930");
    EXPECT_EQ(FloatToStrF(powerOfTwo(-16374), ffGeneral, 12, 2, kFullStop), "8.60698404637E-4930");
}

TEST(FloatToStrF, ShortensNineDigitTextsOfSingles) {
    // The single nearest to 0.1 is about 0.10000000149, so the ninth digit is a 1. 16777216 has
    // only eight digits and gets no padding.
    EXPECT_EQ(general(0.1F, 9, kFullStop), "0.100000001");
    EXPECT_EQ(general(16777216.0F, 9, kFullStop), "16777216");
    EXPECT_EQ(general(3.4028235e38F, 9, kFullStop), "3.40282347E38");
}

}  // namespace
}  // namespace zemlix::calc
