// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Differential check of the portable extended type against the x87 unit, as
// the program's own hardware path (X87Float80) drives it: every operation and
// conversion on generated operands, the full encoding of each result
// compared, NaNs included. Both paths that ship are held to the same bits.
// Built only where long double is the x87 80-bit type.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "float80_cases.h"

namespace zemlix::checks {

struct DifferentialTally {
    std::array<std::uint64_t, kFloat80OperationCount> operations{};
    std::array<std::uint64_t, kFloat80OperationCount> differences{};
    std::vector<std::string> firstDifferences;  // described, at most kKeptDifferences

    static constexpr std::size_t kKeptDifferences = 20;

    void merge(const DifferentialTally& other);
    std::uint64_t totalOperations() const;
    std::uint64_t totalDifferences() const;
};

// Runs `rounds` rounds of one operation of every kind each, on operands from
// a generator seeded with `seed`, and counts into `tally`.
void runFloat80Differential(std::uint64_t seed, std::uint64_t rounds, DifferentialTally& tally);

// The digests of the unit's own results over the same rounds as
// portableDigests.
Float80Digests hardwareDigests(std::uint64_t seed, std::uint64_t rounds);

}  // namespace zemlix::checks
