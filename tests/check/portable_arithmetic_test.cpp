// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The check's own complex quotient, magnitude and decibels against the
// library's, over values from every corner of the range that a network
// gives: equal to within a few units in the last place.
#include "portable_arithmetic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace zemlix::check {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// How many doubles lie between a and b.
double ulpsApart(double a, double b) {
    if (a == b) {
        return 0.0;
    }
    const double spacing = std::nextafter(std::abs(b), kInfinity) - std::abs(b);
    return std::abs(a - b) / spacing;
}

class RandomValues : public ::testing::Test {
protected:
    // Magnitudes from 1e-30 to 1e30, either sign.
    double next() {
        const double value = std::pow(10.0, exponent_(random_));
        return sign_(random_) ? -value : value;
    }

    std::mt19937_64 random_{20261217};
    std::uniform_real_distribution<double> exponent_{-30.0, 30.0};
    std::bernoulli_distribution sign_{0.5};
};

TEST_F(RandomValues, QuotientIsTheLibrarysToAFewUlps) {
    for (int i = 0; i < 100000; ++i) {
        const Complex a{next(), next()};
        const Complex b{next(), next()};
        const Complex ours = quotient(a, b);
        const Complex library = a / b;
        // A part far smaller than the other carries the other's rounding.
        const double scale = std::max(std::abs(library.real()), std::abs(library.imag()));
        EXPECT_LE(std::abs(ours.real() - library.real()), 8 * scale * 0x1p-52) << i;
        EXPECT_LE(std::abs(ours.imag() - library.imag()), 8 * scale * 0x1p-52) << i;
    }
}

TEST_F(RandomValues, MagnitudeIsHypotToAFewUlps) {
    for (int i = 0; i < 100000; ++i) {
        const Complex z{next(), next()};
        EXPECT_LE(ulpsApart(magnitude(z), std::hypot(z.real(), z.imag())), 2.0) << i;
    }
}

TEST_F(RandomValues, DecibelsAreTenLog10ToAFewUlps) {
    for (int i = 0; i < 100000; ++i) {
        const double ratio = std::abs(next());
        EXPECT_LE(ulpsApart(decibels(ratio), 10.0 * std::log10(ratio)), 4.0) << ratio;
    }
}

TEST(PortableArithmetic, DecibelsOfExactRatios) {
    EXPECT_EQ(decibels(1.0), 0.0);
    EXPECT_NEAR(decibels(10.0), 10.0, 1e-14);
    EXPECT_NEAR(decibels(0.5), -3.0102999566398120, 1e-14);
    // 4.94e-324, far below the normal range, where frexp still splits it.
    EXPECT_NEAR(decibels(std::numeric_limits<double>::denorm_min()), -3233.0621534311581, 1e-9);
    EXPECT_EQ(decibels(0.0), -kInfinity);
    EXPECT_EQ(decibels(kInfinity), kInfinity);
    EXPECT_TRUE(std::isnan(decibels(-1.0)));
    EXPECT_TRUE(std::isnan(decibels(std::numeric_limits<double>::quiet_NaN())));
}

TEST(PortableArithmetic, MagnitudeKeepsHugeAndEmptyValues) {
    EXPECT_EQ(magnitude({3.0, -4.0}), 5.0);
    EXPECT_EQ(magnitude({0.0, 0.0}), 0.0);
    EXPECT_NEAR(magnitude({1e300, 1e300}), 1.4142135623730951e300, 1e285);
    EXPECT_EQ(magnitude({kInfinity, std::numeric_limits<double>::quiet_NaN()}), kInfinity);
    EXPECT_TRUE(std::isnan(magnitude({1.0, std::numeric_limits<double>::quiet_NaN()})));
}

TEST(PortableArithmetic, InterpolateHitsBothEndsAndNeverStepsBack) {
    const double from = 7.0;
    const double to = 56.0;
    EXPECT_EQ(interpolate(from, to, 0.0), from);
    EXPECT_EQ(interpolate(from, to, 1.0), to);
    double previous = from;
    for (int i = 1; i <= 350; ++i) {
        const double point = interpolate(from, to, i / 350.0);
        EXPECT_GE(point, previous) << i;
        EXPECT_LE(point, to) << i;
        previous = point;
    }
    EXPECT_EQ(interpolate(from, to, 50 / 350.0 * 1.0), 14.0);
}

}  // namespace
}  // namespace zemlix::check
