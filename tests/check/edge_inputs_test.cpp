// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Zero, negative, NaN, infinite, huge and tiny inputs and shown values: the
// check never crashes, and no line shows NaN where a result belongs.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "check_lines.h"

namespace zemlix::check {
namespace {

// Runs checkNetwork and then networkCheckLines through expectSound, which asserts only what must
// hold whatever the input: an SWR of at least 1, a reflection from 0 to 1, at least one line of
// text and no NAN in a result. One test changes a single value of a working design at a time, and
// another combines extremes in every position. The last two pin the reason given when the shown
// values cannot be analysed.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kMax = std::numeric_limits<double>::max();
// The smallest positive double, about 4.9E-324, passes a test for being above zero, yet its
// reciprocal overflows to infinity.
constexpr double kTiny = std::numeric_limits<double>::denorm_min();

const std::vector<double> kOddValues{0.0,   -0.0,   -1.0,  kNaN, kInfinity, -kInfinity,
                                     kTiny, 1e-300, 1e-12, 1e12, 1e300,     kMax};

const calc::CalculatorPage& pageOf(Topology topology) {
    switch (topology) {
        case Topology::InputFilter:
            return calc::inputFilterPage();
        case Topology::TNetwork:
            return calc::tNetworkPage();
        // Leaving the switch here gives the function a return on every path without a default
        // label, so compilers can still warn when a new topology is not handled.
        case Topology::PiNetwork:
            break;
    }
    return calc::piNetworkPage();
}

void expectSound(const NetworkInputs& inputs, double watts) {
    std::string shown;
    for (const double value : inputs.shown) {
        shown += " " + std::to_string(value);
    }
    // The trace adds the inputs to a failure message; with hundreds of combinations per test, the
    // failing line alone would not tell which one broke.
    SCOPED_TRACE(::testing::Message()
                 << "topology " << static_cast<int>(inputs.topology) << ", f "
                 << inputs.frequencyMhz << ", R1 " << inputs.r1Ohms << ", R2 " << inputs.r2Ohms
                 << ", Q " << inputs.q << ", shown" << shown << ", " << watts << " W");
    const auto check = checkNetwork(inputs, watts);
    // A missing analysis is acceptable here; only one that was given is checked. The comparisons
    // catch NaN too, since NaN >= 1.0 is false.
    if (check && check->printed) {
        const PrintedAnalysis& a = *check->printed;
        EXPECT_GE(a.swr, 1.0);
        EXPECT_LE(a.reflection, 1.0);
        EXPECT_GE(a.reflection, 0.0);
    }
    if (check && check->matched.swr) {
        EXPECT_GE(*check->matched.swr, 1.0);
    }
    const auto lines = networkCheckLines(inputs, check, watts, pageOf(inputs.topology).resultLines,
                                         calc::DecimalSeparator());
    ASSERT_FALSE(lines.empty());
    // Only NAN is barred from the lines. An infinite result may be printed.
    for (const std::string& line : lines) {
        // Q is echoed as entered; everything else is a result.
        if (!line.starts_with("Согласование при Q = NAN")) {
            EXPECT_EQ(line.find("NAN"), std::string::npos) << line;
        }
    }
}

TEST(EdgeInputs, EachInputAloneTakesOddValues) {
    const std::vector<NetworkInputs> bases{
        {Topology::PiNetwork, 14.0, 3000.0, 50.0, 10.0, {4.35, 33.578, 260.1}},
        {Topology::InputFilter, 7.0, 50.0, 12.5, 1.0, {0.948, 909.92, 545.95}},
        {Topology::TNetwork, 14.0, 50.0, 200.0, 0.0, {1.14, 113.74}}};
    for (const NetworkInputs& base : bases) {
        for (const double odd : kOddValues) {
            for (double NetworkInputs::*field :
                 {&NetworkInputs::frequencyMhz, &NetworkInputs::r1Ohms, &NetworkInputs::r2Ohms,
                  &NetworkInputs::q}) {
                // Each round starts from a fresh copy of the base, so exactly one value is odd at
                // a time.
                NetworkInputs inputs = base;
                inputs.*field = odd;
                expectSound(inputs, 100.0);
            }
            for (std::size_t i = 0; i < base.shown.size(); ++i) {
                NetworkInputs inputs = base;
                inputs.shown[i] = odd;
                expectSound(inputs, 100.0);
            }
            // Here the network is sound and the power takes the odd value, including negative, NaN
            // and infinite watts.
            expectSound(base, odd);
        }
    }
}

TEST(EdgeInputs, ExtremeTerminationsAndValuesTogether) {
    const std::vector<double> extremes{kTiny, 1e-300, 1.0, 1e300, kMax};
    for (const Topology topology :
         {Topology::InputFilter, Topology::TNetwork, Topology::PiNetwork}) {
        for (const double f : extremes) {
            for (const double r1 : extremes) {
                for (const double r2 : extremes) {
                    for (const double value : extremes) {
                        // The T network shows two values, one inductance serving both coils, and
                        // the others show three. With the wrong count the analysis would be
                        // refused early and its arithmetic never stressed.
                        const std::vector<double> shown(topology == Topology::TNetwork ? 2 : 3,
                                                        value);
                        expectSound({topology, f, r1, r2, 1e3, shown}, kMax);
                    }
                }
            }
        }
    }
}

TEST(EdgeInputs, ShownValuesOfTheWrongCountAreNotAnalysed) {
    for (const std::vector<double>& shown :
         {std::vector<double>{}, std::vector<double>{4.35}, std::vector<double>{4.35, 1, 2, 3}}) {
        const auto check =
            checkNetwork({Topology::PiNetwork, 14.0, 3000.0, 50.0, 10.0, shown}, 100.0);
        ASSERT_TRUE(check);
        EXPECT_FALSE(check->printed);
        // A wrong count shares the reason used for non-positive values, even when each value given
        // is positive.
        EXPECT_EQ(check->whyNotPrinted, Unanalysable::ValueNotPositive);
    }
}

TEST(EdgeInputs, OverflowingAnalysisIsReportedAsOutOfRange) {
    // 1e300 µH at 1e300 MHz: the reactance leaves the range of double.
    const auto check =
        checkNetwork({Topology::TNetwork, 1e300, 50.0, 200.0, 0.0, {1e300, 1e300}}, 100.0);
    ASSERT_TRUE(check);
    EXPECT_FALSE(check->printed);
    EXPECT_EQ(check->whyNotPrinted, Unanalysable::OutOfRange);
}

}  // namespace
}  // namespace zemlix::check
