// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot_scales.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using zemlix::check::CheckCurves;
using zemlix::check::harmonicPoint;
using zemlix::check::kCurvePoints;
using zemlix::check::swrScale;
using zemlix::check::transferScale;

// Feeds made-up curves to swrScale and transferScale and checks the axis range and ticks they
// choose. Each curve is flat but for one point, so that point alone decides the result, and its
// index tells whether the scale looks there at all. Only the curves under test are filled; the
// others stay empty and must not disturb the choice.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Curves flat at `level` but for one point.
std::vector<double> flatWith(double level, std::size_t at, double value) {
    std::vector<double> values(kCurvePoints, level);
    // Unchecked, so `at` must be below kCurvePoints.
    values[at] = value;
    return values;
}

CheckCurves withSwr(std::vector<double> printed, std::vector<double> matched) {
    CheckCurves curves{};
    curves.printedSwr = std::move(printed);
    curves.matchedSwr = std::move(matched);
    return curves;
}

CheckCurves withTransfer(std::vector<double> printed, std::vector<double> matched) {
    CheckCurves curves{};
    curves.printedTransferDb = std::move(printed);
    curves.matchedTransferDb = std::move(matched);
    return curves;
}

// `name` becomes part of the test's name, so it must be unique and made of letters and digits.
struct SwrCase {
    const char* name;
    double worst;  // the printed curve's highest SWR, at f/2
    double top;
    std::vector<double> ticks;
};

class SwrScale : public testing::TestWithParam<SwrCase> {};

TEST_P(SwrScale, ReachesTheLeastTopAboveBothCurves) {
    const SwrCase& c = GetParam();
    // The matched curve stays at 1.0, so the printed curve's first point alone picks the top.
    const auto scale = swrScale(withSwr(flatWith(1.05, 0, c.worst), flatWith(1.0, 0, 1.0)));
    EXPECT_EQ(scale.low, 1.0);
    EXPECT_EQ(scale.high, c.top);
    ASSERT_EQ(scale.ticks.size(), c.ticks.size());
    for (std::size_t i = 0; i < c.ticks.size(); ++i) {
        EXPECT_DOUBLE_EQ(scale.ticks[i], c.ticks[i]) << i;
    }
    EXPECT_EQ(scale.ticks.back(), c.top);
}

// A top is inclusive: 2.0 keeps the top at 2, while 2.0001 moves it to 3. Above 10 the scale stops
// growing, so 250 and infinity both give 10.
INSTANTIATE_TEST_SUITE_P(
    Tops, SwrScale,
    testing::Values(SwrCase{"NearlyMatched", 1.2, 1.5, {1, 1.1, 1.2, 1.3, 1.4, 1.5}},
                    SwrCase{"ExactlyOnATop", 2.0, 2.0, {1, 1.2, 1.4, 1.6, 1.8, 2}},
                    SwrCase{"JustAboveATop", 2.0001, 3.0, {1, 1.5, 2, 2.5, 3}},
                    SwrCase{"Four", 4.0, 5.0, {1, 2, 3, 4, 5}},
                    SwrCase{"Seven", 7.0, 10.0, {1, 4, 7, 10}},
                    SwrCase{"BeyondTheLastTop", 250.0, 10.0, {1, 4, 7, 10}},
                    SwrCase{"TotalReflection", kInfinity, 10.0, {1, 4, 7, 10}}),
    [](const testing::TestParamInfo<SwrCase>& info) { return std::string(info.param.name); });

TEST(SwrScale, LooksOnlyUpTo2fAndPastGaps) {
    // Past 2f the SWR is not drawn; a NaN is a point the curve leaves out.
    std::vector<double> printed = flatWith(1.1, harmonicPoint(2) + 1, 50.0);
    printed[3] = kNaN;
    // Neither the 50 just past 2f nor the NaN counts, which leaves 1.1 and the top 1.5.
    EXPECT_EQ(swrScale(withSwr(printed, {})).high, 1.5);
    // The point at 2f itself still counts: its 2.5 lifts the top to 3.
    EXPECT_EQ(swrScale(withSwr({}, flatWith(1.1, harmonicPoint(2), 2.5))).high, 3.0);
}

TEST(TransferScale, GoesDownToTheLeastDepthBelowBothCurves) {
    const auto shallow = transferScale(withTransfer(flatWith(-0.5, 7, -3.0), {}));
    EXPECT_EQ(shallow.low, -10.0);
    EXPECT_EQ(shallow.high, 0.0);
    EXPECT_EQ(shallow.ticks, (std::vector<double>{-10, 0}));

    const auto harmonics =
        transferScale(withTransfer(flatWith(-1, 300, -12.5), flatWith(-1, 200, -25.0)));
    // The matched curve's -25 decides; the printed curve's -12.5 alone would need only -20.
    EXPECT_EQ(harmonics.low, -30.0);
    EXPECT_EQ(harmonics.ticks, (std::vector<double>{-30, -20, -10, 0}));

    const auto deepest = transferScale(withTransfer(flatWith(-1, 350, -kInfinity), {}));
    // Minus infinity is held at the floor of -60, giving ticks every 10 dB from -60 to 0, seven in
    // all.
    EXPECT_EQ(deepest.low, -60.0);
    EXPECT_EQ(deepest.ticks.size(), 7U);
}

}  // namespace
