// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Differential check of the portable extended type against the x87 unit:
// every operation and conversion on generated operands, the full encoding of
// each result compared, NaNs included. Built only where long double is the
// x87 80-bit type.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zemlix::checks {

enum class Float80Operation {
    add,
    subtract,
    multiply,
    divide,
    squareRoot,
    scaleByPowerOfTwo,
    negate,
    absolute,
    compare,
    classify,
    fromFloat,
    fromDouble,
    fromInt64,
    fromUint64,
    toFloat,
    toDouble,
    wholeToUint64,
};

inline constexpr std::size_t kFloat80OperationCount = 17;

const char* nameOf(Float80Operation operation);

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

}  // namespace zemlix::checks
