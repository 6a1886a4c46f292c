// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The coil check by Nagaoka's formula, against values worked out
// independently at 100 digits with library elliptic integrals.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "network_check.h"

namespace zemlix::check {
namespace {

struct CoilCase {
    CoilInputs inputs;
    double microhenries;
    double deviationPercent;
    double turns;
};

class NagaokaCoil : public ::testing::TestWithParam<CoilCase> {};

TEST_P(NagaokaCoil, MatchesTheCurrentSheet) {
    const CoilCase& c = GetParam();
    const auto check = checkCoil(c.inputs);
    ASSERT_TRUE(check);
    // The winding 10⁴ times shorter than wide sits at the edge of the
    // short-coil expansion, good to about 1e-8.
    EXPECT_NEAR(check->nagaokaMicrohenries, c.microhenries, c.microhenries * 2e-8);
    EXPECT_NEAR(check->deviationPercent, c.deviationPercent,
                std::abs(c.deviationPercent) * 2e-8 + 1e-9);
    EXPECT_NEAR(check->nagaokaTurns, c.turns, c.turns * 2e-8);
}

INSTANTIATE_TEST_SUITE_P(
    Windings, NagaokaCoil,
    ::testing::Values(
        // The page's worked case: 10 µH, D 20 mm, 30 mm long, 31.2 turns shown.
        CoilCase{{10.0, 20.0, 30.0, 31.2}, 9.862229579, -1.377704215, 31.41716841},
        CoilCase{{1.0, 1.0, 1.0, 1.0}, 0.0006794458795, -99.93205541, 38.36388367},
        // Very short: a flat ring.
        CoilCase{{1.0, 10.0, 1e-3, 10.0}, 6.343902709, 534.3902709, 3.970285549},
        // Either side of where the short-coil expansion takes over.
        CoilCase{{1.0, 100.0, 0.0099, 10.0}, 63.50217521, 6250.217521, 1.254890117},
        CoilCase{{1.0, 100.0, 0.0101, 10.0}, 63.37650732, 6237.650732, 1.256133648},
        CoilCase{{1.0, 1000.0, 1e-9, 10.0}, 1791.795776, 179079.5776, 0.2362412575},
        // Very long: the coefficient tends to 1.
        CoilCase{{1.0, 10.0, 1e5, 10.0}, 9.869185534e-5, -99.99013081, 1006.605603},
        CoilCase{{1.0, 1e-6, 1e3, 10.0}, 9.869604397e-17, -100.0, 1006584242.0}));

TEST(NagaokaCoil, RefusesInputsThatAreNotPositiveFinite) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (const double bad : {0.0, -0.0, -1.0, nan, inf, -inf}) {
        EXPECT_FALSE(checkCoil({bad, 20.0, 30.0, 31.2}));
        EXPECT_FALSE(checkCoil({10.0, bad, 30.0, 31.2}));
        EXPECT_FALSE(checkCoil({10.0, 20.0, bad, 31.2}));
        EXPECT_FALSE(checkCoil({10.0, 20.0, 30.0, bad}));
    }
}

TEST(NagaokaCoil, ExtremeWindingsGiveNoNaN) {
    const double big = std::numeric_limits<double>::max();
    const double tiny = std::numeric_limits<double>::denorm_min();
    for (const double l : {tiny, 1.0, big}) {
        for (const double d : {tiny, 1.0, big}) {
            for (const double length : {tiny, 1.0, big}) {
                for (const double n : {tiny, 1.0, big}) {
                    const auto check = checkCoil({l, d, length, n});
                    ASSERT_TRUE(check);
                    EXPECT_FALSE(std::isnan(check->nagaokaMicrohenries));
                    EXPECT_GE(check->nagaokaMicrohenries, 0.0);
                    EXPECT_FALSE(std::isnan(check->deviationPercent));
                    EXPECT_FALSE(std::isnan(check->nagaokaTurns));
                }
            }
        }
    }
}

}  // namespace
}  // namespace zemlix::check
