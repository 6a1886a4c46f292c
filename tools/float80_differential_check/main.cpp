// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// float80_differential_check: runs the portable extended type and the x87
// unit side by side and lists, per operation, how many were compared and how
// many encodings differed. Usage:
//   float80_differential_check [--operations N] [--seed S] [--threads T]
// The work is cut into blocks, each seeded from S and its number, so the
// same S checks the same operations with any number of threads. Exit
// status 0 when nothing differed.
#include <atomic>
#include <charconv>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

#include "float80_differential.h"

namespace {

using zemlix::checks::DifferentialTally;
using zemlix::checks::Float80Operation;
using zemlix::checks::kFloat80OperationCount;

// Each block starts from its own seed, so changing this size changes which operations a given
// --seed checks.
constexpr std::uint64_t kRoundsPerBlock = 1U << 14;

struct Options {
    std::uint64_t operations = 1'000'000'000;
    std::uint64_t seed = 1;
    unsigned threads = 1;
};

bool parseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view name = argv[i];
        const std::string_view text = argv[i + 1];
        std::uint64_t value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole text must be one decimal number: a sign, a trailing letter or a value beyond
        // 64 bits is refused.
        if (error != std::errc() || end != text.data() + text.size()) return false;
        if (name == "--operations" && value > 0) {
            options.operations = value;
        } else if (name == "--seed") {
            options.seed = value;
        } else if (name == "--threads" && value > 0 && value <= 256) {
            options.threads = static_cast<unsigned>(value);
        } else {
            return false;
        }
    }
    // An option name without a value is left unread by the loop and makes argc even.
    return argc % 2 == 1;
}

// Mixes the run's seed and the block number with the steps of SplitMix64. Each xor-shift and each
// multiplication by an odd constant can be undone, so different blocks of one run never get the
// same seed. The 1 added keeps seed 0 with block 0 from giving 0.
std::uint64_t blockSeed(std::uint64_t seed, std::uint64_t block) {
    std::uint64_t z = seed * 0x9E3779B97F4A7C15U + block + 1;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9U;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBU;
    return z ^ (z >> 31);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parseOptions(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: float80_differential_check [--operations N] [--seed S] "
                     "[--threads T]\n");
        return 2;
    }
    // A round stands for one operation of each kind. Both divisions round up, so the work is never
    // less than asked for: 20000 rounds make 2 blocks, the second with only 20000 - 16384 = 3616
    // rounds.
    const std::uint64_t rounds =
        (options.operations + kFloat80OperationCount - 1) / kFloat80OperationCount;
    const std::uint64_t blocks = (rounds + kRoundsPerBlock - 1) / kRoundsPerBlock;
    const auto start = std::chrono::steady_clock::now();

    // The workers use these locals by reference, so they must all be joined before main() returns.
    std::atomic<std::uint64_t> nextBlock{0};
    std::mutex tallyMutex;
    DifferentialTally total;
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < options.threads; ++t) {
        workers.emplace_back([&] {
            DifferentialTally tally;
            // Each increment hands one block number to one thread. Which thread gets it does not
            // matter, because the seed depends on the number alone.
            for (std::uint64_t block = nextBlock++; block < blocks; block = nextBlock++) {
                const std::uint64_t first = block * kRoundsPerBlock;
                const std::uint64_t count = std::min(kRoundsPerBlock, rounds - first);
                zemlix::checks::runFloat80Differential(blockSeed(options.seed, block), count,
                                                       tally);
                // One line for every 4096 · 2^14 = 67108864 rounds, beginning with block 0. With
                // several threads the lines may come out of order.
                if (block % 4096 == 0) {
                    std::fprintf(stderr, "block %" PRIu64 " of %" PRIu64 "\n", block, blocks);
                }
            }
            // Each worker counts in its own tally and takes the lock once, at its end, so the
            // comparisons themselves never wait for it.
            const std::lock_guard lock(tallyMutex);
            total.merge(tally);
        });
    }
    // After the joins `total` holds every worker's counts and can be read without the lock.
    for (std::thread& worker : workers) worker.join();
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;

    std::printf("%-18s %14s %12s\n", "operation", "operations", "differences");
    // The index serves both as the operation and as its place in the tally's arrays, so the
    // enumerators must run from 0 without gaps.
    for (std::size_t i = 0; i < kFloat80OperationCount; ++i) {
        std::printf("%-18s %14" PRIu64 " %12" PRIu64 "\n",
                    zemlix::checks::nameOf(static_cast<Float80Operation>(i)), total.operations[i],
                    total.differences[i]);
    }
    std::printf("%-18s %14" PRIu64 " %12" PRIu64 "\n", "total", total.totalOperations(),
                total.totalDifferences());
    std::printf("seed %" PRIu64 ", %u threads, %.1f s\n", options.seed, options.threads,
                seconds.count());
    for (const std::string& difference : total.firstDifferences) {
        std::printf("%s\n", difference.c_str());
    }
    // Status 1 means that encodings differed, while 2 is kept for a wrong command line.
    return total.totalDifferences() == 0 ? 0 : 1;
}
