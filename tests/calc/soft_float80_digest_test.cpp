// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The portable extended type on about a million generated cases, condensed
// per operation into digests that the x87 unit's own results give: on a
// processor without the unit this is the differential check.
#include <gtest/gtest.h>

#include "float80_cases.h"
#include "float80_round_digests.h"

namespace zemlix::checks {
namespace {

TEST(SoftFloat80DigestTest, ResultsCondenseToTheUnitsDigests) {
    const Float80Digests digests = portableDigests(kDigestSeed, kDigestRounds);
    for (std::size_t i = 0; i < kFloat80OperationCount; ++i) {
        EXPECT_EQ(digests[i], kUnitDigests[i]) << nameOf(static_cast<Float80Operation>(i));
    }
}

}  // namespace
}  // namespace zemlix::checks
