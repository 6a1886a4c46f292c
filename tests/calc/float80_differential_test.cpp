// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A short run of the differential check: the portable extended type must
// give the x87 unit's encoding for every operation and conversion, and the
// unit's results must condense into the digests that the portable type is
// held to on every processor.
#include "float80_differential.h"

#include <gtest/gtest.h>

#include "float80_round_digests.h"

namespace zemlix::checks {
namespace {

TEST(Float80DifferentialTest, PortableTypeMatchesTheUnitOnAMillionOperations) {
    DifferentialTally tally;
    runFloat80Differential(kDigestSeed, kDigestRounds, tally);
    for (std::size_t i = 0; i < kFloat80OperationCount; ++i) {
        EXPECT_EQ(tally.operations[i], kDigestRounds) << nameOf(static_cast<Float80Operation>(i));
        EXPECT_EQ(tally.differences[i], 0U) << nameOf(static_cast<Float80Operation>(i));
    }
    for (const std::string& difference : tally.firstDifferences) ADD_FAILURE() << difference;
}

TEST(Float80DifferentialTest, UnitResultsGiveTheRecordedDigests) {
    const Float80Digests digests = hardwareDigests(kDigestSeed, kDigestRounds);
    for (std::size_t i = 0; i < kFloat80OperationCount; ++i) {
        EXPECT_EQ(digests[i], kUnitDigests[i]) << nameOf(static_cast<Float80Operation>(i));
    }
}

}  // namespace
}  // namespace zemlix::checks
