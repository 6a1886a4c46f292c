// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sweep.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ladder_cases.h"

namespace zemlix::check {

// Found by the tests' names next to the type it prints.
void PrintTo(const SweepRange& range, std::ostream* out) {
    *out << range.fromMhz << ':' << range.toMhz << ':' << range.points;
}

namespace {

class SweepFrequencies : public ::testing::TestWithParam<SweepRange> {};

TEST_P(SweepFrequencies, RunEvenlyFromFirstToLastExactly) {
    const SweepRange range = GetParam();
    const std::vector<double> f = sweepFrequencies(range);
    ASSERT_EQ(f.size(), range.points);
    EXPECT_EQ(f.front(), range.fromMhz);
    EXPECT_EQ(f.back(), range.toMhz);
    const double step = (range.toMhz - range.fromMhz) / static_cast<double>(range.points - 1);
    for (std::size_t i = 1; i < f.size(); ++i) {
        EXPECT_GT(f[i], f[i - 1]) << "at point " << i;
        EXPECT_NEAR(f[i] - f[i - 1], step, step * 1e-9) << "at point " << i;
    }
}

// Ends and steps that no binary fraction holds exactly, and many points.
INSTANTIATE_TEST_SUITE_P(Ranges, SweepFrequencies,
                         ::testing::Values(SweepRange{1, 30, 300}, SweepRange{0.1, 0.7, 7},
                                           SweepRange{13.9, 14.35, 2},
                                           SweepRange{1.8, 29.7, 1'000'000},
                                           SweepRange{7, 7.3, 31}));

TEST(SweepFrequencies, OnePointIsTheFirstFrequencyAlone) {
    EXPECT_EQ(sweepFrequencies({14.2, 14.2, 1}), std::vector<double>{14.2});
    EXPECT_TRUE(sweepFrequencies({1, 2, 0}).empty());
}

TEST(SweepPoint, ReadsTheLadderAtThePointsFrequencyInMegahertz) {
    for (const LadderCase& c : ladderCases()) {
        const SweepPoint point = sweepPoint(c.ladder, c.mhz);
        EXPECT_EQ(point.mhz, c.mhz) << c.label;
        EXPECT_EQ(point.inputImpedance, c.ladder.inputImpedance(c.mhz * 1e6)) << c.label;
        EXPECT_DOUBLE_EQ(point.transferDb, 10 * std::log10(c.ladder.transducerGain(c.mhz * 1e6)))
            << c.label;
    }
}

// A bare connection between the terminations, worked by hand: R2 seen
// through nothing, reflecting (R2 - R1) / (R2 + R1).
struct BareCase {
    double r1;
    double r2;
    double swr;
    double transferDb;
    friend std::ostream& operator<<(std::ostream& out, const BareCase& c) {
        return out << "R1 " << c.r1 << ", R2 " << c.r2;
    }
};

class BareConnection : public ::testing::TestWithParam<BareCase> {};

TEST_P(BareConnection, GivesTheTerminationsMismatch) {
    const BareCase c = GetParam();
    const SweepPoint point = sweepPoint(Ladder{c.r1, c.r2, {}}, 10);
    EXPECT_EQ(point.inputImpedance, Complex(c.r2, 0));
    EXPECT_NEAR(point.swr, c.swr, 1e-12 * c.swr);
    EXPECT_NEAR(point.transferDb, c.transferDb, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Terminations, BareConnection,
                         ::testing::Values(BareCase{50, 50, 1, 0},
                                           // Γ = 0.6: 4·50·200 / 250² = 0.64
                                           BareCase{50, 200, 4, 10 * std::log10(0.64)},
                                           // Γ = -0.6 from the other side gives the same
                                           BareCase{200, 50, 4, 10 * std::log10(0.64)},
                                           // Γ = 0.98: 4·1·99 / 100²
                                           BareCase{1, 99, 99, 10 * std::log10(0.0396)}));

TEST(SweepPoint, TotalReflectionHasAnInfiniteSwr) {
    // A shunt capacitor at an enormous frequency shorts port 1: Γ = -1.
    const Ladder shorted{50, 50, {capacitor("C1", Placement::Shunt, 1e300)}};
    EXPECT_EQ(sweepPoint(shorted, 1e6).swr, std::numeric_limits<double>::infinity());
}

}  // namespace
}  // namespace zemlix::check
