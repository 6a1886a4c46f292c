// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "float80_differential.h"

#include <cmath>

#include "soft_float80.h"
#include "x87_encoding.h"

namespace zemlix::checks {

using calc::Float80Parts;

namespace {

// The x87 unit behind the extended-value interface: its own instructions,
// whatever the C library does around them.
struct UnitFloat80 {
    long double value;

    static UnitFloat80 fromParts(Float80Parts parts) { return {x87Value(parts)}; }
    Float80Parts parts() const { return x87Parts(value); }
    static UnitFloat80 fromFloat(float single) { return {single}; }
    static UnitFloat80 fromDouble(double wide) { return {wide}; }
    static UnitFloat80 fromInt64(std::int64_t integer) {
        return {static_cast<long double>(integer)};
    }
    static UnitFloat80 fromUint64(std::uint64_t integer) {
        return {static_cast<long double>(integer)};
    }
    float toFloat() const { return static_cast<float>(value); }
    double toDouble() const { return static_cast<double>(value); }
    std::uint64_t wholeToUint64() const { return static_cast<std::uint64_t>(value); }
};

UnitFloat80 operator+(UnitFloat80 a, UnitFloat80 b) { return {a.value + b.value}; }
UnitFloat80 operator-(UnitFloat80 a, UnitFloat80 b) { return {a.value - b.value}; }
UnitFloat80 operator*(UnitFloat80 a, UnitFloat80 b) { return {a.value * b.value}; }
UnitFloat80 operator/(UnitFloat80 a, UnitFloat80 b) { return {a.value / b.value}; }
UnitFloat80 operator-(UnitFloat80 a) { return {-a.value}; }
UnitFloat80 abs(UnitFloat80 a) { return {std::fabs(a.value)}; }

UnitFloat80 squareRoot(UnitFloat80 a) {
    long double root;
    __asm__("fsqrt" : "=t"(root) : "0"(a.value));
    return {root};
}

UnitFloat80 scaleByPowerOfTwo(UnitFloat80 a, int power) {
    const long double exponent = power;
    long double scaled;
    __asm__("fscale" : "=t"(scaled) : "0"(a.value), "u"(exponent));
    return {scaled};
}

bool operator==(UnitFloat80 a, UnitFloat80 b) { return a.value == b.value; }
bool operator!=(UnitFloat80 a, UnitFloat80 b) { return a.value != b.value; }
bool operator<(UnitFloat80 a, UnitFloat80 b) { return a.value < b.value; }
bool operator<=(UnitFloat80 a, UnitFloat80 b) { return a.value <= b.value; }
bool operator>(UnitFloat80 a, UnitFloat80 b) { return a.value > b.value; }
bool operator>=(UnitFloat80 a, UnitFloat80 b) { return a.value >= b.value; }
bool isNan(UnitFloat80 a) { return std::isnan(a.value); }
bool isInf(UnitFloat80 a) { return std::isinf(a.value); }
bool isFinite(UnitFloat80 a) { return std::isfinite(a.value); }
bool isZero(UnitFloat80 a) { return a.value == 0; }
bool signBit(UnitFloat80 a) { return std::signbit(a.value); }

}  // namespace

void DifferentialTally::merge(const DifferentialTally& other) {
    for (std::size_t i = 0; i < kFloat80OperationCount; ++i) {
        operations[i] += other.operations[i];
        differences[i] += other.differences[i];
    }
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
        const Float80Results unit = resultsOf<UnitFloat80>(round);
        for (std::size_t i = 0; i < kFloat80OperationCount; ++i) {
            ++tally.operations[i];
            if (portable[i] == unit[i]) [[likely]] {
                continue;
            }
            ++tally.differences[i];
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
        builder.add(resultsOf<UnitFloat80>(nextRound(generator)));
    return builder.digests();
}

}  // namespace zemlix::checks
