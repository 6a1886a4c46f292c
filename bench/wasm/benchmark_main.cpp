// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs every registered benchmark whose name contains the first argument
// (all without one) and prints each one's time per iteration.
#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "benchmark/benchmark.h"

namespace benchmark::internal {

// Keeps the list behind the BENCHMARK macros and times its entries. Registration happens during
// static initialisation; main then walks the list in that order, lengthens each run until it is
// long enough to time, and prints one CSV row per benchmark.
const volatile void* volatile sink = nullptr;

namespace {

struct Registered {
    std::string name;
    std::function<void(State&)> run;
};

// A local static exists from the first call on, so registrations from other source files work in
// whatever order their statics are initialised.
std::vector<Registered>& registered() {
    static std::vector<Registered> benchmarks;
    return benchmarks;
}

// Seconds that one run of `iterations` takes.
double timeRun(const Registered& benchmark, std::int64_t iterations) {
    State state(iterations);
    const auto start = std::chrono::steady_clock::now();
    benchmark.run(state);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int registerBenchmark(std::string name, std::function<void(State&)> run) {
    registered().push_back({std::move(name), std::move(run)});
    // The value merely gives the macro's static int an initialiser, which makes the call happen.
    return 0;
}

}  // namespace benchmark::internal

int main(int argc, char** argv) {
    using benchmark::internal::registered;
    constexpr double kLeastSeconds = 0.5;
    const std::string_view filter = argc > 1 ? argv[1] : "";
    std::printf("name,iterations,real_time,cpu_time,time_unit\n");
    for (const auto& benchmark : registered()) {
        // An empty filter is found at position 0 of every name.
        if (benchmark.name.find(filter) == std::string::npos) {
            continue;
        }
        std::int64_t iterations = 1;
        double seconds = benchmark::internal::timeRun(benchmark, iterations);
        while (seconds < kLeastSeconds) {
            // At 3 µs per iteration the count goes 1, 10 and so on to 10,000 (0.03 s), 100,000
            // (0.3 s), then doubles to 200,000 (0.6 s).
            iterations *= seconds < kLeastSeconds / 10 ? 10 : 2;
            seconds = benchmark::internal::timeRun(benchmark, iterations);
        }
        const double nanoseconds = seconds * 1e9 / static_cast<double>(iterations);
        std::printf("\"%s\",%lld,%.3f,%.3f,ns\n", benchmark.name.c_str(),
                    static_cast<long long>(iterations), nanoseconds, nanoseconds);
    }
    return 0;
}
