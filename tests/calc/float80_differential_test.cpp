// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A short run of the differential check: the portable extended type must
// give the x87 unit's encoding for every operation and conversion.
#include "float80_differential.h"

#include <gtest/gtest.h>

namespace zemlix::checks {
namespace {

TEST(Float80DifferentialTest, PortableTypeMatchesTheUnitOnAMillionOperations) {
    DifferentialTally tally;
    runFloat80Differential(20260101, 60'000, tally);
    for (std::size_t i = 0; i < kFloat80OperationCount; ++i) {
        EXPECT_EQ(tally.operations[i], 60'000U) << nameOf(static_cast<Float80Operation>(i));
        EXPECT_EQ(tally.differences[i], 0U) << nameOf(static_cast<Float80Operation>(i));
    }
    for (const std::string& difference : tally.firstDifferences) ADD_FAILURE() << difference;
}

}  // namespace
}  // namespace zemlix::checks
