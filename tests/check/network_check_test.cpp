// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The networks as the pages show them, analysed with their loads. The
// expected figures were worked out independently at 40 digits.
#include "network_check.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zemlix::check {
namespace {

// Runs checkNetwork on three printed networks at 100 W and compares the analysis with reference
// figures, then checks the ladder that buildLadder makes for each topology. Results arrive in two
// optional layers, the check and its `printed` part, so the tests assert both before reading any
// figure. Figures are compared through one relative helper that scales its tolerance by the
// expected value's magnitude, which keeps the bound positive for negative decibels and would
// demand exact equality for an expected zero. Band edges and loaded Q are optional too, and their
// absence is itself a tested result.
void expectRelative(double actual, double expected, double tolerance) {
    EXPECT_NEAR(actual, expected, std::abs(expected) * tolerance);
}

// Relative, not absolute: for 2948.6736 ohms it allows about 0.003 ohm either way.
constexpr double kSevenDigits = 1e-6;

// Values run inductance in µH, then C1 and C2 in pF, the order buildLadder reads them in.
const NetworkInputs kPi{Topology::PiNetwork, 14.0, 3000.0, 50.0, 10.0, {4.35, 33.578, 260.1}};

TEST(NetworkCheck, AnalysesThePiNetworkAsShown) {
    const auto check = checkNetwork(kPi, 100.0);
    ASSERT_TRUE(check && check->printed);
    const PrintedAnalysis& a = *check->printed;
    expectRelative(a.inputImpedance.real(), 2948.6736, kSevenDigits);
    expectRelative(a.inputImpedance.imag(), -2967.5359, kSevenDigits);
    expectRelative(a.reflection, 0.44646175, kSevenDigits);
    expectRelative(a.swr, 2.6131198, kSevenDigits);
    expectRelative(a.returnLossDb, 7.0043149, kSevenDigits);
    expectRelative(a.mismatchLossDb, 0.96545408, kSevenDigits);
    // A lossless ladder passes all that is not reflected.
    expectRelative(a.transferDb, -0.96545408, kSevenDigits);
    expectRelative(a.secondHarmonicDb, -29.430874, kSevenDigits);
    expectRelative(a.thirdHarmonicDb, -41.003698, kSevenDigits);
    ASSERT_TRUE(a.bandLowMhz && a.bandHighMhz);
    // Held far tighter than the other figures: 2e-9 of 12.0144 MHz is about 0.024 Hz, so an edge
    // taken from a coarse frequency grid would fail.
    expectRelative(*a.bandLowMhz, 12.0144403697, 2e-9);
    expectRelative(*a.bandHighMhz, 14.7888436681, 2e-9);
    ASSERT_TRUE(a.loadedQ);
    // Agrees with the coil's reactive power over the load power: 382.6 ohms at 14 MHz times
    // 2.1488² A², divided by 100 W, gives 17.67.
    expectRelative(*a.loadedQ, 17.668213, kSevenDigits);
}

// The three lists run in parallel, one entry per element from source to load, and must be equally
// long because one index reads them all.
struct StressCase {
    NetworkInputs inputs;
    std::vector<std::string_view> names;
    std::vector<double> peakVolts;
    std::vector<double> rmsAmperes;
};

class ElementStresses : public ::testing::TestWithParam<StressCase> {};

TEST_P(ElementStresses, FollowFromTheLoadPower) {
    const StressCase& c = GetParam();
    const auto check = checkNetwork(c.inputs, 100.0);
    ASSERT_TRUE(check && check->printed);
    const auto& elements = check->printed->elements;
    // Fatal on purpose: the loop below indexes the expected lists by the number of elements
    // returned.
    ASSERT_EQ(elements.size(), c.names.size());
    for (std::size_t i = 0; i < elements.size(); ++i) {
        EXPECT_EQ(elements[i].name, c.names[i]);
        expectRelative(elements[i].peakVoltage, c.peakVolts[i], kSevenDigits);
        expectRelative(elements[i].rmsCurrent, c.rmsAmperes[i], kSevenDigits);
    }
}

// The element next to the load can be worked by hand: the Pi-network's C2 sees sqrt(2 · 100 · 50)
// = 100 V peak, and the input filter's L1 carries sqrt(100 / 12.5) = 2.828 A rms.
INSTANTIATE_TEST_SUITE_P(
    AtOneHundredWatts, ElementStresses,
    ::testing::Values(StressCase{kPi,
                                 {"C1", "L1", "C2"},
                                 {1089.513, 1162.813, 100.0},
                                 {2.2755172, 2.1488086, 1.6178314}},
                      StressCase{
                          {Topology::InputFilter, 7.0, 50.0, 12.5, 1.0, {0.948, 909.92, 545.95}},
                          {"C1", "C2", "L1"},
                          {30.000126, 174.1145, 166.78087},
                          {0.84896386, 2.9563151, 2.8284271}},
                      StressCase{{Topology::TNetwork, 14.0, 50.0, 200.0, 0.0, {1.14, 113.74}},
                                 {"L1", "C1", "L2"},
                                 {200.66169, 223.732, 100.27964},
                                 {1.4149357, 1.5828298, 0.70710678}}));

TEST(NetworkCheck, AnalysesTheInputFilterAsShown) {
    const auto check =
        checkNetwork({Topology::InputFilter, 7.0, 50.0, 12.5, 1.0, {0.948, 909.92, 545.95}}, 100.0);
    ASSERT_TRUE(check && check->printed);
    const PrintedAnalysis& a = *check->printed;
    expectRelative(a.inputImpedance.real(), 138.74636, kSevenDigits);
    expectRelative(a.inputImpedance.imag(), -67.183521, kSevenDigits);
    expectRelative(a.swr, 3.5002313, kSevenDigits);
    expectRelative(a.secondHarmonicDb, -10.410483, kSevenDigits);
    ASSERT_TRUE(a.bandLowMhz && a.bandHighMhz);
    // Well above f/10 = 0.7 MHz, so this network has both edges where the T-network below has only
    // the upper one.
    expectRelative(*a.bandLowMhz, 2.18217159353, 2e-9);
    expectRelative(*a.bandHighMhz, 8.90561095183, 2e-9);
    EXPECT_FALSE(a.loadedQ);
}

TEST(NetworkCheck, LeavesOutTheBandEdgeBeyondTheSearch) {
    // The T-network's gain stays within 3 dB all the way down to f/10.
    const auto check =
        checkNetwork({Topology::TNetwork, 14.0, 50.0, 200.0, 0.0, {1.14, 113.74}}, 100.0);
    ASSERT_TRUE(check && check->printed);
    const PrintedAnalysis& a = *check->printed;
    expectRelative(a.swr, 1.0050791, kSevenDigits);
    // An edge that is not found stays empty instead of being reported as the search limit.
    EXPECT_FALSE(a.bandLowMhz);
    ASSERT_TRUE(a.bandHighMhz);
    expectRelative(*a.bandHighMhz, 19.6359899626, 2e-9);
}

TEST(NetworkCheck, BuildsEachTopologyInSchematicOrder) {
    struct Expected {
        std::string_view name;
        Part part;
        Placement placement;
        double value;
    };
    // All different, so a swapped index shows. The T-network uses the first value for both coils
    // and leaves the third unused.
    const std::vector<double> values{2.0, 30.0, 400.0};
    const std::vector<std::pair<Topology, std::vector<Expected>>> cases{
        {Topology::InputFilter,
         {{"C1", Part::Capacitor, Placement::Series, 30e-12},
          {"C2", Part::Capacitor, Placement::Shunt, 400e-12},
          {"L1", Part::Inductor, Placement::Series, 2e-6}}},
        {Topology::TNetwork,
         {{"L1", Part::Inductor, Placement::Series, 2e-6},
          {"C1", Part::Capacitor, Placement::Shunt, 30e-12},
          {"L2", Part::Inductor, Placement::Series, 2e-6}}},
        {Topology::PiNetwork,
         {{"C1", Part::Capacitor, Placement::Shunt, 30e-12},
          {"L1", Part::Inductor, Placement::Series, 2e-6},
          {"C2", Part::Capacitor, Placement::Shunt, 400e-12}}}};
    for (const auto& [topology, expected] : cases) {
        const Ladder ladder = buildLadder(topology, 50.0, 75.0, values);
        EXPECT_EQ(ladder.sourceOhms, 50.0);
        EXPECT_EQ(ladder.loadOhms, 75.0);
        ASSERT_EQ(ladder.elements.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const Element& e = ladder.elements[i];
            EXPECT_EQ(e.name, expected[i].name);
            EXPECT_EQ(e.part, expected[i].part);
            EXPECT_EQ(e.placement, expected[i].placement);
            // The conversion to henries and farads may round, so a few units in the last place are
            // allowed, while the resistances must pass through exactly.
            expectRelative(e.value, expected[i].value, 1e-15);
        }
    }
}

}  // namespace
}  // namespace zemlix::check
