// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "float80_test_support.h"

namespace zemlix::calc {
namespace {

class RuntimeMath : public ::testing::Test {
protected:
    std::vector<std::string> boxes;
    ScopedMathErrorDisplay display{[this](std::string_view text) { boxes.emplace_back(text); }};
};

TEST_F(RuntimeMath, SquareRootOfANegativeNumberReportsADomainError) {
    // The double 0x7FF8002000000000 widened: a quiet not-a-number.
    EXPECT_EQ(runtimeSqrt(-4.0).parts(),
              (Float80Parts{false, kFloat80SpecialExponent, 0xC001000000000000}));
    EXPECT_EQ(boxes, std::vector<std::string>{"sqrt: DOMAIN error"});
}

TEST_F(RuntimeMath, SquareRootOfZeroKeepsItsSign) {
    EXPECT_EQ(runtimeSqrt(-0.0).parts(), (Float80Parts{true, 0, 0}));
    EXPECT_EQ(runtimeSqrt(0.0).parts(), Float80Parts{});
    EXPECT_TRUE(boxes.empty());
}

TEST_F(RuntimeMath, SquareRootAtExtendedPrecision) {
    EXPECT_EQ(runtimeSqrt(975.0).parts(), (Float80Parts{false, 0x4003, 0xF9CCC78D8C4362D7}));
    EXPECT_EQ(runtimeSqrt(2.0).parts(), (Float80Parts{false, 0x3FFF, 0xB504F333F9DE6484}));
    EXPECT_EQ(runtimeSqrt(4.0), float80(2.0));
    EXPECT_TRUE(boxes.empty());
}

TEST_F(RuntimeMath, TenToTheSixthIsExact) {
    EXPECT_EQ(runtimePow(10.0, 6.0).parts(), float80(1000000.0).parts());
    EXPECT_TRUE(boxes.empty());
}

// Whole powers come from repeated squaring: exact while the result fits in
// the 64-bit mantissa, and a negative power is the reciprocal.
TEST_F(RuntimeMath, WholePowersAreExact) {
    struct Case {
        double x;
        double y;
        Float80Parts expected;
    };
    const Case cases[] = {
        {3.0, 40.0, {false, 0x403E, 0xA8B8B452291FE821}},  // 12157665459056928801
        {-2.0, 63.0, {true, 0x403E, kFloat80IntegerBit}},
        {2.0, -10.0, {false, 0x3FF5, kFloat80IntegerBit}},
        {10.0, -2.0, {false, 0x3FF8, 0xA3D70A3D70A3D70A}},  // 1/100 rounded once
        {7.0, 0.0, {false, 0x3FFF, kFloat80IntegerBit}},
        {0.0, 0.0, {false, 0x3FFF, kFloat80IntegerBit}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(runtimePow(c.x, c.y).parts(), c.expected) << c.x << "^" << c.y;
    }
    EXPECT_TRUE(boxes.empty());
}

TEST_F(RuntimeMath, SquaresOrdinaryMagnitudesAtExtendedPrecision) {
    // The double 0.1 squared with one rounding to 64 bits.
    EXPECT_EQ(runtimePow(0.1, 2.0).parts(), (Float80Parts{false, 0x3FF8, 0xA3D70A3D70A3DC29}));
    EXPECT_EQ(runtimePow(-3.0, 2.0), float80(9.0));
    EXPECT_EQ(runtimePow(0.0, 2.0).parts(), Float80Parts{});
    EXPECT_EQ(runtimePow(std::numeric_limits<double>::denorm_min(), 2.0).parts(), Float80Parts{});
    EXPECT_TRUE(boxes.empty());
}

TEST_F(RuntimeMath, SquareBeyondTheDoubleRangeReportsAnOverflow) {
    EXPECT_EQ(runtimePow(2e154, 2.0).parts(), kInfinityFloat80);
    EXPECT_EQ(runtimePow(-2e154, 2.0).parts(), kInfinityFloat80);
    EXPECT_EQ(boxes, (std::vector<std::string>{"pow: OVERFLOW error", "pow: OVERFLOW error"}));
}

TEST_F(RuntimeMath, OverflowLimitLiesJustBelowTheDoubleRange) {
    EXPECT_TRUE(isFinite(runtimePow(1.3397e154, 2.0)));
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(isInf(runtimePow(1.3399e154, 2.0)));
    EXPECT_EQ(boxes.size(), 1U);
    // Right at the limit and just below it.
    EXPECT_TRUE(isInf(runtimePow(-kOverflowingSquareBase, 2.0)));
    const double below = std::nextafter(kOverflowingSquareBase, 0.0);
    const Float80 wide = float80(below);
    EXPECT_EQ(runtimePow(below, 2.0), wide * wide);
    EXPECT_EQ(boxes.size(), 2U);
}

TEST_F(RuntimeMath, SquareBelowTheDoubleRangeUnderflowsSilently) {
    EXPECT_EQ(runtimePow(1e-160, 2.0).parts(), Float80Parts{});
    EXPECT_EQ(runtimePow(-kUnderflowingSquareBase, 2.0).parts(), Float80Parts{});
    const double above = std::nextafter(kUnderflowingSquareBase, 1.0);
    const Float80 wide = float80(above);
    EXPECT_EQ(runtimePow(above, 2.0), wide * wide);
    EXPECT_GT(runtimePow(above, 2.0), Float80());
    EXPECT_TRUE(boxes.empty());
}

// Between the direct range 2^-256 … 2^256 and the report limits the square is
// D·D too.
TEST_F(RuntimeMath, SquaresBetweenTheDirectRangeAndTheLimitsAtExtendedPrecision) {
    for (const double d : {0x1p256, 1e100, 1e-100, 0x1p-257}) {
        const Float80 wide = float80(d);
        EXPECT_EQ(runtimePow(d, 2.0), wide * wide) << d;
    }
    EXPECT_TRUE(boxes.empty());
}

#if defined(__LDBL_MANT_DIG__) && __LDBL_MANT_DIG__ == 64
// The limits of the square are the doubles at which the run-time logarithm
// at extended precision crosses ±709.78125: checked against the C library's
// logl where long double is the x87 type.
TEST(SquareLimits, AreWhereTwiceTheExtendedLogarithmCrossesTheDoubleRange) {
    const auto twiceLog = [](double d) { return 2.0L * std::log(static_cast<long double>(d)); };
    constexpr long double kLimit = 709.78125L;
    EXPECT_GE(twiceLog(kOverflowingSquareBase), kLimit);
    EXPECT_LT(twiceLog(std::nextafter(kOverflowingSquareBase, 0.0)), kLimit);
    EXPECT_LE(twiceLog(kUnderflowingSquareBase), -kLimit);
    EXPECT_GT(twiceLog(std::nextafter(kUnderflowingSquareBase, 1.0)), -kLimit);
}
#endif

}  // namespace
}  // namespace zemlix::calc
