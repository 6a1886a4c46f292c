// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The check's number texts: four significant digits, either separator.
#include "significant_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <limits>

namespace zemlix::check {
namespace {

// Pins down the exact texts of significantText, shortestText and impedanceText, with the decimal
// separator handed in by the caller. A default-constructed separator is the full stop; others are
// built from UTF-8. The first function rounds to four digits, the second keeps the number as
// typed, and the third joins two four-digit parts with a sign.
const calc::DecimalSeparator kFullStop;
const calc::DecimalSeparator kComma = calc::DecimalSeparator::fromUtf8(",");
constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct TextCase {
    double x;
    const char* comma;
};

class SignificantText : public ::testing::TestWithParam<TextCase> {};

TEST_P(SignificantText, HasFourDigitsAndTheSeparator) {
    const TextCase& c = GetParam();
    EXPECT_EQ(significantText(c.x, kComma), c.comma);
    // The full-stop text is derived from the comma one, so each case is listed once and the
    // separator must be the only difference.
    std::string fullStop = c.comma;
    for (char& ch : fullStop) {
        ch = ch == ',' ? '.' : ch;
    }
    EXPECT_EQ(significantText(c.x, kFullStop), fullStop);
}

// Rounding can carry into a new digit: 9.99996 becomes 10,00, still four digits. The notation
// follows the number before rounding: 0.000099996 lies below 1e-4 and keeps its exponent although
// it rounds to 1,000e-04, and 999999999999999 is written out although it rounds to 1e15.
INSTANTIATE_TEST_SUITE_P(
    Cases, SignificantText,
    ::testing::Values(TextCase{2.6131198, "2,613"}, TextCase{-41.003698, "-41,00"},
                      TextCase{1089.513, "1090"}, TextCase{17.668213, "17,67"},
                      TextCase{0.44646175, "0,4465"}, TextCase{12345.6, "12350"},
                      TextCase{9.99996, "10,00"}, TextCase{999.96, "1000"},
                      TextCase{0.00012346, "0,0001235"}, TextCase{0.000099996, "1,000e-04"},
                      TextCase{1.2344e-5, "1,234e-05"}, TextCase{-1.2346e-5, "-1,235e-05"},
                      TextCase{999999999999999.0, "1000000000000000"}, TextCase{1e15, "1,000e+15"},
                      TextCase{1.7976931348623157e308, "1,798e+308"},
                      TextCase{5e-324, "4,941e-324"}, TextCase{0.0, "0"}, TextCase{-0.0, "0"},
                      TextCase{kInfinity, "∞"}, TextCase{-kInfinity, "-∞"},
                      TextCase{std::numeric_limits<double>::quiet_NaN(), "NAN"}));

TEST(SignificantText, IgnoresTheCLocale) {
    // A C locale with a comma must not leak into the texts.
    if (std::setlocale(LC_NUMERIC, "ru_RU.UTF-8") == nullptr &&
        std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) {
        // Reached only when both calls failed, and a failed setlocale changes nothing, so there is
        // no locale to restore.
        GTEST_SKIP() << "no locale with a decimal comma installed";
    }
    EXPECT_EQ(significantText(2.6131198, kFullStop), "2.613");
    EXPECT_EQ(shortestText(1.4, kFullStop), "1.4");
    // The locale is shared by the whole process. The checks above are not fatal, so this line runs
    // even when they fail.
    std::setlocale(LC_NUMERIC, "C");
}

TEST(SignificantText, TakesAMultiByteSeparator) {
    // The middle dot takes two bytes in UTF-8, so the separator has to be inserted as a string,
    // not as one char.
    EXPECT_EQ(significantText(2.6131198, calc::DecimalSeparator::fromUtf8("·")), "2·613");
}

TEST(ShortestText, EchoesTheNumberAsTyped) {
    EXPECT_EQ(shortestText(100.0, kComma), "100");
    EXPECT_EQ(shortestText(1.4, kComma), "1,4");
    EXPECT_EQ(shortestText(140.0, kFullStop), "140");
    EXPECT_EQ(shortestText(-kInfinity, kComma), "-∞");
}

TEST(ImpedanceText, WritesTheSignBetweenThePartsAsAMinusSign) {
    EXPECT_EQ(impedanceText({2948.6736, -2967.5359}, kComma), "2949 − j2968");
    EXPECT_EQ(impedanceText({138.74636, 5.0}, kComma), "138,7 + j5,000");
    // Only the joining sign is the typographic minus; a negative real part keeps the plain hyphen.
    EXPECT_EQ(impedanceText({-0.5, 0.0}, kFullStop), "-0.5000 + j0");
    // A negative zero counts as zero and gets a plus.
    EXPECT_EQ(impedanceText({50.0, -0.0}, kFullStop), "50.00 + j0");
}

}  // namespace
}  // namespace zemlix::check
