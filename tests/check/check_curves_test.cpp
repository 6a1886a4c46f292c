// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The curves drawn beside a check: their frequencies, and the curves of the
// network as shown and of the matched one at the points that matter.
#include "check_curves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string_view>
#include <vector>

namespace zemlix::check {
namespace {

const calc::DecimalSeparator kFullStop;

PageCheck pageCheck(const calc::CalculatorPage& page, std::vector<std::string_view> texts,
                    std::vector<std::string_view> numbers) {
    return checkPage(page, true, texts, numbers, kFullStop, kDefaultPowerWatts);
}

std::size_t indexOf(const CheckCurves& curves, double mhz) {
    for (std::size_t i = 0; i < curves.mhz.size(); ++i) {
        if (std::abs(curves.mhz[i] - mhz) <= 1e-12 * mhz) {
            return i;
        }
    }
    ADD_FAILURE() << mhz << " MHz is no point of the curves";
    return 0;
}

TEST(CheckCurves, RunFromHalfToFourTimesFWithTheHarmonicsOnThem) {
    const auto curves = checkCurves(
        pageCheck(calc::piNetworkPage(), {"14", "3000", "50", "10"}, {"4.35", "33.578", "260.1"}));
    ASSERT_TRUE(curves);
    ASSERT_EQ(curves->mhz.size(), kCurvePoints);
    EXPECT_EQ(curves->mhz.front(), 7.0);
    EXPECT_EQ(curves->mhz.back(), 56.0);
    ASSERT_EQ(curves->printedSwr.size(), kCurvePoints);
    ASSERT_EQ(curves->matchedSwr.size(), kCurvePoints);
    // The worked figures of this network: SWR 2.613 at f, the second and
    // third harmonics 29.43 and 41.00 dB below the transfer at f.
    const std::size_t f = indexOf(*curves, 14.0);
    EXPECT_NEAR(curves->printedSwr[f], 2.6131, 1e-4);
    EXPECT_NEAR(curves->printedTransferDb[indexOf(*curves, 28.0)] - curves->printedTransferDb[f],
                -29.4309, 1e-4);
    EXPECT_NEAR(curves->printedTransferDb[indexOf(*curves, 42.0)] - curves->printedTransferDb[f],
                -41.0037, 1e-4);
    EXPECT_NEAR(curves->matchedSwr[f], 1.0, 1e-9);
    EXPECT_NEAR(curves->matchedTransferDb[f], 0.0, 1e-9);
}

TEST(CheckCurves, HarmonicPointsAreTheMultiplesOfF) {
    for (const double f : {0.1357, 3.5, 14.0, 144.8}) {
        const std::vector<double> mhz = sweepFrequencies(curveRange(f));
        for (std::size_t n = 1; n <= 4; ++n) {
            EXPECT_EQ(harmonicPoint(n), indexOf(CheckCurves{f, mhz, {}, {}, {}, {}}, n * f))
                << n << "·" << f << " MHz";
        }
    }
}

TEST(CheckCurves, LeaveOutWhatCannotBeBuilt) {
    // R1 < R2: the input filter shows negative values and cannot match.
    const auto filter = checkCurves(
        pageCheck(calc::inputFilterPage(), {"7", "12.5", "50", "q"}, {"-0.948", "1820", "-546"}));
    ASSERT_TRUE(filter);
    EXPECT_TRUE(filter->printedSwr.empty());
    EXPECT_TRUE(filter->matchedSwr.empty());
    EXPECT_EQ(filter->mhz.size(), kCurvePoints);

    EXPECT_FALSE(checkCurves(pageCheck(calc::coilPage(), {"10", "20", "30"}, {"31.2"})));
    EXPECT_FALSE(checkCurves(
        checkPage(calc::tNetworkPage(), false, std::vector<std::string_view>{"14", "50", "x"},
                  std::vector<std::string_view>{"", ""}, kFullStop, kDefaultPowerWatts)));
    EXPECT_FALSE(checkCurves(pageCheck(calc::tNetworkPage(), {"0", "50", "200"}, {"INF", "INF"})));
}

}  // namespace
}  // namespace zemlix::check
