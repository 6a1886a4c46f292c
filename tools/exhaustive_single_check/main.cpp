// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// exhaustive-single-check: holds the number text of every one of the
// 4 294 967 296 single bit patterns to its documented shape, to the exact
// decimal rounding and to reading back. Usage:
//   exhaustive-single-check [--threads N] [--first HEX] [--last HEX]
// Exit status 0 when nothing failed; values that differ from the exact
// rounding only as the written method allows are listed, not failed.
#include <atomic>
#include <charconv>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

#include "single_value_check.h"

namespace {

using zemlix::checks::SingleValueCheck;
using zemlix::checks::Tally;
using Clock = std::chrono::steady_clock;

// Work is handed out in blocks so that threads rarely touch shared state.
constexpr std::uint64_t kBlockSize = 1U << 20;
// The reporting loop wakes far more often than this, to notice the end of the run soon, but prints
// a line only this often.
constexpr auto kProgressInterval = std::chrono::seconds(5);

// The bounds are inclusive bit patterns. They are held in 64 bits so that the count of a full run,
// 0xFFFFFFFF - 0 + 1 = 2^32, does not wrap to zero.
struct Options {
    unsigned threads = 2;
    std::uint64_t first = 0;
    std::uint64_t last = 0xFFFFFFFFU;
};

bool parseNumber(std::string_view text, int base, std::uint64_t& value) {
    // std::from_chars does not accept a 0x prefix itself, so it has to go first.
    if (base == 16 && text.starts_with("0x")) text.remove_prefix(2);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // Reaching the end of the text matters as much as the error code: "12x" parses as 12 without
    // an error, but stops before the x.
    return error == std::errc() && end == text.data() + text.size();
}

bool parseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view name = argv[i];
        std::uint64_t value = 0;
        if (name == "--threads" && parseNumber(argv[i + 1], 10, value) && value > 0) {
            options.threads = static_cast<unsigned>(value);
        } else if (name == "--first" && parseNumber(argv[i + 1], 16, value)) {
            options.first = value;
        } else if (name == "--last" && parseNumber(argv[i + 1], 16, value)) {
            options.last = value;
        } else {
            return false;
        }
    }
    // The loop takes options in pairs and leaves a last name without a value unread. With the
    // program name counted, complete pairs make argc odd, so `--first 10 --last`, with argc 4, is
    // refused here.
    return argc % 2 == 1 && options.first <= options.last && options.last <= 0xFFFFFFFFU;
}

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Shares one range of bit patterns among the workers. An object serves for one execute() only,
// since next_ and done_ are not reset and the tally is moved out.
class Run {
public:
    explicit Run(const Options& options)
        : options_(options), next_(options.first), total_(options.last - options.first + 1) {}

    Tally execute() {
        start_ = Clock::now();
        std::vector<std::thread> workers;
        for (unsigned i = 0; i < options_.threads; ++i) {
            workers.emplace_back([this] { work(); });
        }
        reportProgressUntilDone();
        // Progress reaches the total before the workers have merged their tallies, so only these
        // joins make tally_ complete and readable without the lock.
        for (auto& worker : workers) {
            worker.join();
        }
        std::fprintf(stderr, "\n");
        return std::move(tally_);
    }

private:
    void work() {
        const SingleValueCheck check;
        Tally local;
        for (;;) {
            // The atomic step gives each block to exactly one thread. Every worker steps once past
            // the end before it stops, which 64 bits hold without wrapping.
            const std::uint64_t begin = next_.fetch_add(kBlockSize);
            if (begin > options_.last) break;
            // Cuts the last block short. From 0 to 0x100004 the second block begins at 0x100000
            // and ends at 0x100004, so it adds 5 to done_.
            const std::uint64_t end = std::min(begin + kBlockSize - 1, options_.last);
            // The counter must be wider than the pattern: a 32-bit one would wrap after 0xFFFFFFFF
            // and never exceed `end`.
            for (std::uint64_t bits = begin; bits <= end; ++bits) {
                check.check(static_cast<std::uint32_t>(bits), local);
            }
            done_ += end - begin + 1;
        }
        const std::lock_guard lock(mutex_);
        tally_.add(std::move(local));
    }

    void reportProgressUntilDone() {
        while (done_.load() < total_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            // A finish seen here is reported at once, without waiting for the interval.
            if (Clock::now() - lastReport_ < kProgressInterval && done_.load() < total_) continue;
            lastReport_ = Clock::now();
            const double done = static_cast<double>(done_.load());
            const double elapsed = secondsSince(start_);
            // Assumes a steady pace: a quarter done after 60 s leaves 60 · 3 = 180 s. Until the
            // first block is complete there is no pace to go by, and zero stands in.
            const double left =
                done > 0 ? elapsed * (static_cast<double>(total_) - done) / done : 0;
            std::fprintf(stderr,
                         "\rchecked %.0f of %" PRIu64 " (%.1f%%), %.0f s, about %.0f s left   ",
                         done, total_, 100.0 * done / static_cast<double>(total_), elapsed, left);
            std::fflush(stderr);
        }
    }

    Options options_;
    std::atomic<std::uint64_t> next_;
    std::atomic<std::uint64_t> done_{0};
    std::uint64_t total_;
    Clock::time_point start_;
    Clock::time_point lastReport_;
    std::mutex mutex_;
    Tally tally_;
};

void printReport(const Tally& tally, double seconds) {
    std::printf("values checked: %" PRIu64 "\n", tally.values);
    std::printf("number texts checked: %" PRIu64 "\n", tally.texts);
    std::printf("read-backs checked: %" PRIu64 "\n", tally.readBacks);
    std::printf("differences from the exact rounding within the halfway margin: %zu\n",
                tally.allowed.size());
    // With several threads the order follows the merging of their tallies, not the bit patterns.
    for (const auto& d : tally.allowed) {
        std::printf("  0x%08X precision %d: '%s', exact rounding %s of %s\n",
                    static_cast<unsigned>(d.bits), d.precision, d.text.c_str(), d.expected.c_str(),
                    d.exact.c_str());
    }
    std::printf("failures: %" PRIu64 "\n", tally.failures);
    for (const auto& sample : tally.failureSamples) {
        std::printf("  %s\n", sample.c_str());
    }
    std::printf("time: %.1f s\n", seconds);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parseOptions(argc, argv, options)) {
        std::fprintf(stderr, "usage: %s [--threads N] [--first HEX] [--last HEX]\n", argv[0]);
        // Status 2 keeps a wrong command line apart from 1, which means that values failed.
        return 2;
    }
    const auto start = Clock::now();
    Run run(options);
    const Tally tally = run.execute();
    printReport(tally, secondsSince(start));
    return tally.failures == 0 ? 0 : 1;
}
