// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Each operation of the portable extended type against the x87 unit's long
// double on the same operands: values as number texts and the calculations
// meet them (powers of ten, decimal fractions, results of a few operations).
// Items per second count single operations.
#include <benchmark/benchmark.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "soft_float80.h"
#if LDBL_MANT_DIG == 64
#include "x87_float80.h"
#endif

namespace {

using zemlix::calc::Float80Parts;
using zemlix::calc::SoftFloat80;

// Builds a fixed table of 256 operand sets per number type and times one operation at a time over
// it. operands() fills the table on first use from a seeded generator, calculating with the
// portable type whichever type is asked for. run() holds the timed loop, and the benchmark
// templates hand it a lambda that applies their operation to the set at an index. The macros at
// the end register each template for SoftFloat80 and, where long double has a 64-bit significand,
// for long double as well.
constexpr std::size_t kCount = 256;

// Parallel vectors: index i picks one operand set across all of them. Just a and b depend on T;
// the others are the same for both types.
template <typename T>
struct Operands {
    std::vector<T> a, b;
    std::vector<float> floats;
    std::vector<double> doubles;
    std::vector<std::int64_t> integers;
    std::vector<int> powers;
};

// The same values for both types, built with the portable type.
template <typename T>
const Operands<T>& operands() {
    // Built once per T, on the first call, which run() makes before its timed loop.
    static const Operands<T> values = [] {
        Operands<T> v;
        // The fixed seed gives both instantiations the same sequence, as long as they draw equally
        // often and in the same order. Keep calls of next() out of the branches that depend on T.
        std::uint64_t state = 12345;
        const auto next = [&state] {
            // A linear congruential step, with unsigned wrap-around as its modulus of 2^64. The
            // shift keeps the upper 31 bits, which are better mixed than the low ones, so results
            // run from 0 to 2^31 - 1.
            state = state * 6364136223846793005U + 1442695040888963407U;
            return state >> 33;
        };
        const SoftFloat80 ten = SoftFloat80::fromInt64(10);
        for (std::size_t i = 0; i < kCount; ++i) {
            SoftFloat80 power = SoftFloat80::fromInt64(1);
            // Gives 10^0 to 10^19, all exact in a 64-bit significand, so a is rounded just once,
            // in the division. Digits 12345 with three steps give 12.345.
            for (std::uint64_t k = next() % 20; k > 0; --k) power = power * ten;
            const SoftFloat80 digits = SoftFloat80::fromInt64(static_cast<std::int64_t>(next()));
            const SoftFloat80 a = digits / power;
            // A multiple of 6.28 from 1 to 1000 times, hence never zero: divide and sqrt rely on
            // that.
            const SoftFloat80 b =
                SoftFloat80::fromDouble(6.28) *
                SoftFloat80::fromInt64(static_cast<std::int64_t>(next() % 1000 + 1));
            if constexpr (std::is_same_v<T, SoftFloat80>) {
                v.a.push_back(a);
                v.b.push_back(b);
            } else {
#if LDBL_MANT_DIG == 64
                // Passes the encoding over rather than a double, which would round the 64-bit
                // significand to 53 bits.
                v.a.push_back(zemlix::calc::X87Float80::fromParts(a.parts()).longDouble());
                v.b.push_back(zemlix::calc::X87Float80::fromParts(b.parts()).longDouble());
#endif
            }
            v.floats.push_back(a.toFloat());
            v.doubles.push_back(b.toDouble());
            // Subtracting 2^30 centres the range on zero, from -2^30 to 2^30 - 1, so both signs
            // occur.
            v.integers.push_back(static_cast<std::int64_t>(next()) - (1LL << 30));
            // From -100 to 99. With a below 2^31 and, unless zero, at least 10^-19, scaled values
            // stay far from overflow and subnormals.
            v.powers.push_back(static_cast<int>(next() % 200) - 100);
        }
        return v;
    }();
    return values;
}

// The interface's free functions for long double.
long double squareRoot(long double x) { return std::sqrt(x); }
// long double has no associated namespace, so argument-dependent lookup finds nothing for it:
// these two must be declared before the templates that call them.
long double scaleByPowerOfTwo(long double x, int n) { return std::ldexp(x, n); }

// The lambda's own type is a template parameter, so the call can be inlined instead of going
// through a pointer.
template <typename T, typename Operation>
void run(benchmark::State& state, Operation operation) {
    const Operands<T>& v = operands<T>();
    for (auto _ : state) {
        // Index steps and loads are part of the measured time, equally for both types.
        for (std::size_t i = 0; i < kCount; ++i) benchmark::DoNotOptimize(operation(v, i));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kCount));
}

template <typename T>
void add(benchmark::State& state) {
    run<T>(state, [](const Operands<T>& v, std::size_t i) { return v.a[i] + v.b[i]; });
}
template <typename T>
void subtract(benchmark::State& state) {
    run<T>(state, [](const Operands<T>& v, std::size_t i) { return v.a[i] - v.b[i]; });
}
template <typename T>
void multiply(benchmark::State& state) {
    run<T>(state, [](const Operands<T>& v, std::size_t i) { return v.a[i] * v.b[i]; });
}
template <typename T>
void divide(benchmark::State& state) {
    run<T>(state, [](const Operands<T>& v, std::size_t i) { return v.a[i] / v.b[i]; });
}
template <typename T>
void compare(benchmark::State& state) {
    run<T>(state, [](const Operands<T>& v, std::size_t i) { return v.a[i] < v.b[i]; });
}
template <typename T>
void sqrt(benchmark::State& state) {
    // Takes b, which is at least 6.28, so no root of zero or of a negative number is measured.
    run<T>(state, [](const Operands<T>& v, std::size_t i) { return squareRoot(v.b[i]); });
}
template <typename T>
void scale(benchmark::State& state) {
    run<T>(state, [](const Operands<T>& v, std::size_t i) {
        return scaleByPowerOfTwo(v.a[i], v.powers[i]);
    });
}
template <typename T>
void fromFloat(benchmark::State& state) {
    run<T>(state, [](const Operands<T>& v, std::size_t i) {
        // The branch not taken is discarded when T is known. It need not compile for that type,
        // nor does it take part in deducing the lambda's return type.
        if constexpr (std::is_same_v<T, SoftFloat80>)
            return SoftFloat80::fromFloat(v.floats[i]);
        else
            return static_cast<T>(v.floats[i]);
    });
}
template <typename T>
void fromDouble(benchmark::State& state) {
    run<T>(state, [](const Operands<T>& v, std::size_t i) {
        if constexpr (std::is_same_v<T, SoftFloat80>)
            return SoftFloat80::fromDouble(v.doubles[i]);
        else
            return static_cast<T>(v.doubles[i]);
    });
}
template <typename T>
void fromInt64(benchmark::State& state) {
    run<T>(state, [](const Operands<T>& v, std::size_t i) {
        if constexpr (std::is_same_v<T, SoftFloat80>)
            return SoftFloat80::fromInt64(v.integers[i]);
        else
            return static_cast<T>(v.integers[i]);
    });
}
template <typename T>
void toFloat(benchmark::State& state) {
    // Narrows a from a 64-bit to a 24-bit significand, so rounding is usually part of the work.
    run<T>(state, [](const Operands<T>& v, std::size_t i) {
        if constexpr (std::is_same_v<T, SoftFloat80>)
            return v.a[i].toFloat();
        else
            return static_cast<float>(v.a[i]);
    });
}
template <typename T>
void toDouble(benchmark::State& state) {
    run<T>(state, [](const Operands<T>& v, std::size_t i) {
        if constexpr (std::is_same_v<T, SoftFloat80>)
            return v.a[i].toDouble();
        else
            return static_cast<double>(v.a[i]);
    });
}

// The semicolons are inside the macros, so uses carry none. BENCHMARK_HARDWARE may be defined
// later, as it is expanded at the use.
#define BENCHMARK_BOTH(name)               \
    BENCHMARK_TEMPLATE(name, SoftFloat80); \
    BENCHMARK_HARDWARE(name)

#if LDBL_MANT_DIG == 64
#define BENCHMARK_HARDWARE(name) BENCHMARK_TEMPLATE(name, long double);
#else
// Without the 64-bit significand, long double is another format, and a is left unfilled for it, so
// nothing may be registered.
#define BENCHMARK_HARDWARE(name)
#endif

BENCHMARK_BOTH(add)
BENCHMARK_BOTH(subtract)
BENCHMARK_BOTH(multiply)
BENCHMARK_BOTH(divide)
BENCHMARK_BOTH(compare)
BENCHMARK_BOTH(sqrt)
BENCHMARK_BOTH(scale)
BENCHMARK_BOTH(fromFloat)
BENCHMARK_BOTH(fromDouble)
BENCHMARK_BOTH(fromInt64)
BENCHMARK_BOTH(toFloat)
BENCHMARK_BOTH(toDouble)

}  // namespace
