// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The part of Google Benchmark's interface that the calculation benchmark
// uses, for WebAssembly, where emscripten has no Google Benchmark. Each
// benchmark runs until it has taken at least half a second; the results
// are printed as Google Benchmark's CSV (name, iterations, real time, CPU
// time, unit), so that bench/wasm_vs_native.sh reads both alike.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace benchmark {

class State {
public:
    explicit State(std::int64_t iterations) : iterations_(iterations) {}

    // What the range-for loop's variable holds: nothing to use.
    struct [[maybe_unused]] Value {};

    // Counts down the iterations that the range-for loop runs.
    struct Iterator {
        std::int64_t left;
        bool operator!=(const Iterator&) const { return left != 0; }
        void operator++() { --left; }
        Value operator*() const { return {}; }
    };
    Iterator begin() { return {iterations_}; }
    Iterator end() { return {0}; }

    std::int64_t iterations() const { return iterations_; }
    // Only times are printed; the counters are not.
    void SetItemsProcessed(std::int64_t) {}
    void SetBytesProcessed(std::int64_t) {}

private:
    std::int64_t iterations_;
};

namespace internal {

// Where DoNotOptimize publishes an address, so that the value must exist.
extern const volatile void* volatile sink;

int registerBenchmark(std::string name, std::function<void(State&)> run);

}  // namespace internal

template <typename T>
void DoNotOptimize(T&& value) {
    internal::sink = &value;
    std::atomic_signal_fence(std::memory_order_seq_cst);
}

}  // namespace benchmark

#define ZEMLIX_BENCHMARK_JOIN2(a, b) a##b
#define ZEMLIX_BENCHMARK_JOIN(a, b) ZEMLIX_BENCHMARK_JOIN2(a, b)
#define BENCHMARK(function)                                         \
    static const int ZEMLIX_BENCHMARK_JOIN(registered_, __LINE__) = \
        ::benchmark::internal::registerBenchmark(#function, function)
#define BENCHMARK_CAPTURE(function, name, ...)                      \
    static const int ZEMLIX_BENCHMARK_JOIN(registered_, __LINE__) = \
        ::benchmark::internal::registerBenchmark(                   \
            #function "/" #name, [](::benchmark::State& state) { function(state, __VA_ARGS__); })
