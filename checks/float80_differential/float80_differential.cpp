// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "float80_differential.h"

#include "soft_float80.h"
#include "x87_float80.h"

namespace zemlix::checks {

// Runs generated operands through the portable and the hardware extended type and counts, per
// operation, how often the results differ. One seeded generator yields a round, both types compute
// it, and the two result arrays are compared slot by slot, so one index names the operation, its
// result and its counters. Tallies filled separately can be added together, while the digest
// function runs the hardware type alone and folds its results into digests.
void DifferentialTally::merge(const DifferentialTally& other) {
    for (std::size_t i = 0; i < kFloat80OperationCount; ++i) {
        operations[i] += other.operations[i];
        differences[i] += other.differences[i];
    }
    // Texts already held come first and the other tally fills the room left, so merge order
    // decides which texts survive but not the counts.
    for (const std::string& difference : other.firstDifferences) {
        if (firstDifferences.size() < kKeptDifferences) firstDifferences.push_back(difference);
    }
}

std::uint64_t DifferentialTally::totalOperations() const {
    std::uint64_t total = 0;
    for (const std::uint64_t count : operations) total += count;
    return total;
}

std::uint64_t DifferentialTally::totalDifferences() const {
    std::uint64_t total = 0;
    for (const std::uint64_t count : differences) total += count;
    return total;
}

void runFloat80Differential(std::uint64_t seed, std::uint64_t rounds, DifferentialTally& tally) {
    Float80OperandGenerator generator(seed);
    for (std::uint64_t r = 0; r < rounds; ++r) {
        const Float80Round round = nextRound(generator);
        const Float80Results portable = resultsOf<calc::SoftFloat80>(round);
        const Float80Results unit = resultsOf<calc::X87Float80>(round);
        for (std::size_t i = 0; i < kFloat80OperationCount; ++i) {
            // Adds to what the tally already holds, so one tally can span several calls.
            ++tally.operations[i];
            if (portable[i] == unit[i]) [[likely]] {
                continue;
            }
            ++tally.differences[i];
            // The cap limits the texts only: a 21st difference is still counted above.
            if (tally.firstDifferences.size() < DifferentialTally::kKeptDifferences) {
                const auto operation = static_cast<Float80Operation>(i);
                tally.firstDifferences.push_back(
                    std::string(nameOf(operation)) + " " + describeOperands(round, operation) +
                    ": hardware " + describe(unit[i]) + ", portable " + describe(portable[i]));
            }
        }
    }
}

Float80Digests hardwareDigests(std::uint64_t seed, std::uint64_t rounds) {
    Float80OperandGenerator generator(seed);
    Float80DigestBuilder builder;
    for (std::uint64_t i = 0; i < rounds; ++i)
        builder.add(resultsOf<calc::X87Float80>(nextRound(generator)));
    return builder.digests();
}

}  // namespace zemlix::checks
