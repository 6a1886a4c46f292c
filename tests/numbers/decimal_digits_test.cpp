// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Number texts made without to_chars, which the WebAssembly build lacks:
// worked cases everywhere, and where the library has to_chars, agreement
// with it on many doubles.
#include "decimal_digits.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <version>

#if defined(__cpp_lib_to_chars)
#include <charconv>
#endif

namespace zemlix::numbers {
namespace {

struct ShortestCase {
    double value;
    std::string text;
};

// The fixture has no state: the value and its expected text come in as the parameter.
class ShortestNumber : public ::testing::TestWithParam<ShortestCase> {};

// The comparison is between texts, not numbers. As numbers, 0.0 and -0.0 would be equal, and a NaN
// would not even equal itself.
TEST_P(ShortestNumber, IsTheShortestTextThatReadsBack) {
    EXPECT_EQ(shortestNumber(GetParam().value), GetParam().text);
}

// The cases cover both notations and the choice between them. 3000 is shorter than 3e+03 and stays
// plain, 4.35e-06 is shorter than 0.00000435, and 0.001 is as long as 1e-03, where the plain form
// wins. The product 33.578 * 1e-12 needs all 17 digits to read back as the same double.
INSTANTIATE_TEST_SUITE_P(
    Worked, ShortestNumber,
    ::testing::Values(ShortestCase{3000.0, "3000"}, ShortestCase{1.4, "1.4"},
                      ShortestCase{4.35e-6, "4.35e-06"}, ShortestCase{1e21, "1e+21"},
                      ShortestCase{0.001, "0.001"}, ShortestCase{-2.5, "-2.5"},
                      ShortestCase{33.578 * 1e-12, "3.3578000000000004e-11"},
                      ShortestCase{0.1 + 0.2, "0.30000000000000004"},
                      ShortestCase{123456789012345680.0, "123456789012345680"},
                      ShortestCase{std::numeric_limits<double>::denorm_min(), "5e-324"},
                      ShortestCase{std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
                      ShortestCase{0.0, "0"}, ShortestCase{-0.0, "-0"},
                      ShortestCase{std::numeric_limits<double>::infinity(), "inf"},
                      ShortestCase{std::numeric_limits<double>::quiet_NaN(), "nan"}));

// The exponent is the power of ten of the first digit, and the digits carry no point: 4465 with
// exponent -4 means 4.465e-04, or 0.0004465.
TEST(RoundedDigits, RoundOnceToNearest) {
    const DecimalDigits pi = roundedDigits(3.14159, 4);
    EXPECT_FALSE(pi.negative);
    EXPECT_EQ(pi.digits, "3142");
    EXPECT_EQ(pi.exponent, 0);
    const DecimalDigits small = roundedDigits(-0.00044646175, 4);
    EXPECT_TRUE(small.negative);
    EXPECT_EQ(small.digits, "4465");
    EXPECT_EQ(small.exponent, -4);
    EXPECT_EQ(fixedText(small), "-0.0004465");
    EXPECT_EQ(scientificText(small), "-4.465e-04");
    // Rounding up carries into a new digit.
    const DecimalDigits carried = roundedDigits(9999.7, 4);
    // 9.9997 rounds to 10.00, so the digits stay four and the exponent goes from 3 to 4. They then
    // reach only down to the tens, and fixedText has to add the zero for the units.
    EXPECT_EQ(carried.digits, "1000");
    EXPECT_EQ(carried.exponent, 4);
    EXPECT_EQ(fixedText(carried), "10000");
}

// With 12 significant digits, as with printf's %.12g, an exponent below -4 or of at least 12 gives
// the scientific form. So 1.5e-5 and 1e12 are written with an exponent, and 33.578000000000004
// loses its tail in the rounding.
TEST(GeneralNumber, DropsTrailingZerosAsPrintfDoes) {
    EXPECT_EQ(generalNumber(33.578000000000004, 12), "33.578");
    EXPECT_EQ(generalNumber(0.948, 12), "0.948");
    EXPECT_EQ(generalNumber(1.5e-5, 12), "1.5e-05");
    EXPECT_EQ(generalNumber(4.35, 12), "4.35");
    EXPECT_EQ(generalNumber(1e12, 12), "1e+12");
    EXPECT_EQ(generalNumber(0.0, 12), "0");
}

TEST(ReadPlainNumber, ReadsDataNumbersAndNothingElse) {
    EXPECT_EQ(readPlainNumber("100"), 100.0);
    EXPECT_EQ(readPlainNumber("2.5"), 2.5);
    EXPECT_EQ(readPlainNumber("-0.75"), -0.75);
    EXPECT_EQ(readPlainNumber(".5"), 0.5);
    EXPECT_EQ(readPlainNumber("5."), 5.0);
    EXPECT_EQ(readPlainNumber("1.5e-3"), 1.5e-3);
    EXPECT_EQ(readPlainNumber("3.3578000000000004e-11"), 33.578 * 1e-12);
    EXPECT_EQ(readPlainNumber("1E+2"), 100.0);
    // A number too large for a double is still a number and reads as infinity, while the word inf
    // is refused below.
    EXPECT_EQ(readPlainNumber("1e999"), std::numeric_limits<double>::infinity());
    for (const char* text : {"", "-", ".", "+5", " 5", "5 ", "1,5", "1e", "1e+", "0x10", "inf",
                             "nan", "1.2.3", "--1", "1e5e5"}) {
        EXPECT_EQ(readPlainNumber(text), std::nullopt) << "'" << text << "'";
    }
}

#if defined(__cpp_lib_to_chars)
// The library's shortest form is the reference where there is one: any
// double, from every corner of the range.
TEST(ShortestNumber, AgreesWithToCharsOnRandomDoubles) {
    std::mt19937_64 random(20261217);
    for (int i = 0; i < 200000; ++i) {
        // Random bits, not a random value from a range, make all exponents equally likely, so tiny
        // numbers come up as often as huge ones.
        const double value = std::bit_cast<double>(random());
        if (value != value || value == std::numeric_limits<double>::infinity() ||
            value == -std::numeric_limits<double>::infinity()) {
            continue;
        }
        // The longest shortest form of a double has 24 characters, so 64 are enough. to_chars
        // writes no closing NUL, which is why the string is built from the two pointers.
        char buffer[64];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
        ASSERT_EQ(shortestNumber(value), std::string(buffer, end)) << i;
    }
}
#endif

}  // namespace
}  // namespace zemlix::numbers
