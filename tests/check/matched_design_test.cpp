// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The matched designs: values worked out independently, a match for every
// termination they accept, and the terminations they refuse.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "network_check.h"

namespace zemlix::check {
namespace {

// Tests the matched design inside the result of checkNetwork: its component values, the SWR they
// give, and the reason reported when no match exists. Each suite gets its design through
// matchedFor, which runs the check at 100 W and, if there is no result, records a failure and
// returns an empty design instead of dereferencing nothing. The inputs leave the shown values
// empty, so the design has to come from the frequency, the terminations and Q alone.
MatchedDesign matchedFor(const NetworkInputs& inputs) {
    const auto check = checkNetwork(inputs, 100.0);
    EXPECT_TRUE(check);
    return check ? check->matched : MatchedDesign{};
}

struct ValuesCase {
    NetworkInputs inputs;
    // The order is inductance in µH, then capacitances in pF. The T network has two entries,
    // because L1 and L2 are equal.
    std::vector<double> values;
};

class MatchedValues : public ::testing::TestWithParam<ValuesCase> {};

TEST_P(MatchedValues, UseTrueTwoPi) {
    const MatchedDesign m = matchedFor(GetParam().inputs);
    const std::vector<double>& expected = GetParam().values;
    ASSERT_EQ(m.values.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // A relative 1e-9 is tight enough to expose a rounded π: 3.14 would shift the values by
        // about 5E-4.
        EXPECT_NEAR(m.values[i], expected[i], expected[i] * 1e-9) << "value " << i;
    }
}

// The T case can be checked by hand: both reactances are √(50·200) = 100 Ω, and 100 / (2π·14 MHz)
// gives 1.1368 µH. In the second pi case Q = 2 splits into 1 per side, so each capacitor has 50 /
// 1 = 50 Ω, or 909.46 pF at 3.5 MHz.
INSTANTIATE_TEST_SUITE_P(
    Pages, MatchedValues,
    ::testing::Values(ValuesCase{{Topology::PiNetwork, 14.0, 3000.0, 50.0, 10.0, {}},
                                 {3.882567788, 35.31276695, 154.8760272}},
                      ValuesCase{{Topology::PiNetwork, 3.5, 50.0, 50.0, 2.0, {}},
                                 {2.273642044, 909.4568177, 909.4568177}},
                      ValuesCase{{Topology::InputFilter, 7.0, 50.0, 12.5, 1.0, {}},
                                 {0.568410511, 909.4568177, 545.6740906}},
                      ValuesCase{{Topology::TNetwork, 14.0, 50.0, 200.0, 0.0, {}},
                                 {1.136821022, 113.6821022}}));

class MatchedSwr : public ::testing::TestWithParam<NetworkInputs> {};

TEST_P(MatchedSwr, IsOne) {
    const MatchedDesign m = matchedFor(GetParam());
    ASSERT_FALSE(m.values.empty());
    ASSERT_TRUE(m.swr);
    EXPECT_NEAR(*m.swr, 1.0, 1e-9);
    // The refusal reasons must stay unset for an accepted design, since they explain an empty one.
    EXPECT_FALSE(m.minQ);
    EXPECT_FALSE(m.inputFilterNeedsR1AboveR2);
}

// Swapped terminations check that the pi network matches upwards as well as downwards. With 50 Ω
// on both sides the minimum Q is √(50/50 − 1) = 0, so Q = 0 is still accepted. Ratios such as
// 50.0001 to 50 sit just inside the limit of the input filter.
INSTANTIATE_TEST_SUITE_P(
    Terminations, MatchedSwr,
    ::testing::Values(NetworkInputs{Topology::PiNetwork, 14.0, 3000.0, 50.0, 10.0, {}},
                      NetworkInputs{Topology::PiNetwork, 14.0, 50.0, 3000.0, 10.0, {}},
                      NetworkInputs{Topology::PiNetwork, 3.5, 50.0, 50.0, 2.0, {}},
                      NetworkInputs{Topology::PiNetwork, 3.5, 50.0, 50.0, 0.0, {}},
                      NetworkInputs{Topology::PiNetwork, 3.5, 50.0, 50.0, 1e-3, {}},
                      // Q exactly at the minimum: Rv equals the smaller termination and
                      // the capacitor on that side vanishes.
                      NetworkInputs{Topology::PiNetwork, 14.0, 3000.0, 50.0, std::sqrt(59.0), {}},
                      NetworkInputs{Topology::PiNetwork, 14.0, 50.0, 3000.0, std::sqrt(59.0), {}},
                      NetworkInputs{Topology::PiNetwork, 1.8, 1e6, 1.0, 2000.0, {}},
                      NetworkInputs{Topology::PiNetwork, 28.0, 75.0, 50.0, 1e4, {}},
                      NetworkInputs{Topology::PiNetwork, 28.0, 50.000001, 50.0, 0.5, {}},
                      NetworkInputs{Topology::InputFilter, 7.0, 50.0, 12.5, 1.0, {}},
                      NetworkInputs{Topology::InputFilter, 1.8, 1e4, 1.0, 1.0, {}},
                      NetworkInputs{Topology::InputFilter, 30.0, 50.0001, 50.0, 1.0, {}},
                      NetworkInputs{Topology::TNetwork, 14.0, 50.0, 200.0, 0.0, {}},
                      NetworkInputs{Topology::TNetwork, 0.1, 1.0, 1e5, 0.0, {}},
                      NetworkInputs{Topology::TNetwork, 1000.0, 1e-3, 1e3, 0.0, {}}));

TEST(MatchedDesign, PiAtItsMinimumQAllButDropsTheCapacitorOnTheSmallerSide) {
    const MatchedDesign m =
        matchedFor({Topology::PiNetwork, 14.0, 3000.0, 50.0, std::sqrt(59.0), {}});
    ASSERT_EQ(m.values.size(), 3U);
    // Q2 = (Q − (Q1 − Q2))/2 is zero up to the rounding of Q.
    EXPECT_GT(m.values[1], 1.0);
    // Rounding must not push the vanishing capacitance below zero, so the lower bound is exact and
    // only the upper one has a tolerance, relative to the other capacitor.
    EXPECT_GE(m.values[2], 0.0);
    EXPECT_LT(m.values[2], 1e-9 * m.values[1]);
}

struct RefusedCase {
    NetworkInputs inputs;
    // Set only for the pi network, as the smallest Q that would match; the input filter reports
    // its condition through the flag instead.
    std::optional<double> minQ;
    bool needsR1AboveR2;
};

class RefusedMatch : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedMatch, SaysWhy) {
    const MatchedDesign m = matchedFor(GetParam().inputs);
    EXPECT_TRUE(m.values.empty());
    EXPECT_FALSE(m.swr);
    EXPECT_EQ(m.inputFilterNeedsR1AboveR2, GetParam().needsR1AboveR2);
    // Both sides must agree on having a value before either is dereferenced below.
    ASSERT_EQ(m.minQ.has_value(), GetParam().minQ.has_value());
    if (m.minQ) {
        // The tolerance of 1e-15 is only a few units in the last place of a double, so even a
        // slightly different way of computing the root may fail.
        EXPECT_NEAR(*m.minQ, *GetParam().minQ, *GetParam().minQ * 1e-15);
    }
}

// Equal terminations are refused for the input filter: R1 must be strictly greater. Q = 7.68 falls
// just short of √59 ≈ 7.6811. A NaN Q must be refused as well, which a plain "Q < minimum" test
// would not do, because comparisons with NaN are false.
INSTANTIATE_TEST_SUITE_P(
    Terminations, RefusedMatch,
    ::testing::Values(
        RefusedCase{{Topology::InputFilter, 7.0, 50.0, 50.0, 1.0, {}}, std::nullopt, true},
        RefusedCase{{Topology::InputFilter, 7.0, 12.5, 50.0, 1.0, {}}, std::nullopt, true},
        // √(3000/50 − 1) = √59
        RefusedCase{{Topology::PiNetwork, 14.0, 3000.0, 50.0, 1.0, {}}, std::sqrt(59.0), false},
        RefusedCase{{Topology::PiNetwork, 14.0, 50.0, 3000.0, 7.68, {}}, std::sqrt(59.0), false},
        RefusedCase{{Topology::PiNetwork, 14.0, 75.0, 50.0, -1.0, {}}, std::sqrt(0.5), false},
        RefusedCase{
            {Topology::PiNetwork, 14.0, 75.0, 50.0, std::numeric_limits<double>::quiet_NaN(), {}},
            std::sqrt(0.5),
            false}));

}  // namespace
}  // namespace zemlix::check
