// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace zemlix::calc {
namespace {

class RuntimeMath : public ::testing::Test {
protected:
    std::vector<std::string> boxes;
    ScopedMathErrorDisplay display{[this](std::string_view text) { boxes.emplace_back(text); }};
};

TEST_F(RuntimeMath, SquareRootOfANegativeNumberReportsADomainError) {
    const long double root = runtimeSqrt(-4.0);
    EXPECT_TRUE(std::isnan(root));
    EXPECT_EQ(boxes, std::vector<std::string>{"sqrt: DOMAIN error"});
}

TEST_F(RuntimeMath, SquareRootOfZeroKeepsItsSign) {
    EXPECT_TRUE(std::signbit(runtimeSqrt(-0.0)));
    EXPECT_EQ(runtimeSqrt(-0.0), 0.0L);
    EXPECT_FALSE(std::signbit(runtimeSqrt(0.0)));
    EXPECT_TRUE(boxes.empty());
}

TEST_F(RuntimeMath, SquareRootAtExtendedPrecision) {
    EXPECT_EQ(runtimeSqrt(975.0), std::sqrt(975.0L));
    EXPECT_EQ(runtimeSqrt(2.0), std::sqrt(2.0L));
    EXPECT_NE(runtimeSqrt(2.0), static_cast<long double>(std::sqrt(2.0)));
    EXPECT_TRUE(boxes.empty());
}

TEST_F(RuntimeMath, TenToTheSixthIsExact) {
    EXPECT_EQ(runtimePow(10.0, 6.0), 1000000.0L);
    EXPECT_TRUE(boxes.empty());
}

// Whole powers come from repeated squaring: exact while the result fits in
// the 64-bit mantissa, and a negative power is the reciprocal.
TEST_F(RuntimeMath, WholePowersAreExact) {
    struct Case {
        double x;
        double y;
        long double expected;
    };
    for (const Case& c : {Case{3.0, 40.0, 12157665459056928801.0L}, Case{-2.0, 63.0, -0x1p63L},
                          Case{2.0, -10.0, 0x1p-10L}, Case{10.0, -2.0, 1.0L / 100.0L},
                          Case{7.0, 0.0, 1.0L}, Case{0.0, 0.0, 1.0L}}) {
        EXPECT_EQ(runtimePow(c.x, c.y), c.expected) << c.x << "^" << c.y;
    }
    EXPECT_TRUE(boxes.empty());
}

TEST_F(RuntimeMath, SquaresOrdinaryMagnitudesAtExtendedPrecision) {
    const double d = 0.1;
    EXPECT_EQ(runtimePow(d, 2.0), static_cast<long double>(d) * static_cast<long double>(d));
    EXPECT_EQ(runtimePow(-3.0, 2.0), 9.0L);
    EXPECT_EQ(runtimePow(0.0, 2.0), 0.0L);
    EXPECT_EQ(runtimePow(std::numeric_limits<double>::denorm_min(), 2.0), 0.0L);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(RuntimeMath, SquareBeyondTheDoubleRangeReportsAnOverflow) {
    EXPECT_EQ(runtimePow(2e154, 2.0), std::numeric_limits<long double>::infinity());
    EXPECT_EQ(runtimePow(-2e154, 2.0), std::numeric_limits<long double>::infinity());
    EXPECT_EQ(boxes, (std::vector<std::string>{"pow: OVERFLOW error", "pow: OVERFLOW error"}));
}

TEST_F(RuntimeMath, OverflowLimitLiesJustBelowTheDoubleRange) {
    EXPECT_TRUE(std::isfinite(runtimePow(1.3397e154, 2.0)));
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(std::isinf(runtimePow(1.3399e154, 2.0)));
    EXPECT_EQ(boxes.size(), 1U);
}

TEST_F(RuntimeMath, SquareBelowTheDoubleRangeUnderflowsSilently) {
    EXPECT_EQ(runtimePow(1e-160, 2.0), 0.0L);
    EXPECT_TRUE(boxes.empty());
}

}  // namespace
}  // namespace zemlix::calc
