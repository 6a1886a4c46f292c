// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "float80_differential.h"

#include <bit>
#include <cinttypes>
#include <cmath>
#include <cstdio>

#include "float80_operand_generator.h"
#include "soft_float80.h"
#include "x87_encoding.h"

namespace zemlix::checks {

using calc::Float80Parts;
using calc::SoftFloat80;

namespace {

long double hardware(Float80Parts parts) { return x87Value(parts); }
Float80Parts partsOf(long double value) { return x87Parts(value); }

// The unit's own instructions, whatever the C library does around them.
long double unitSquareRoot(long double x) {
    long double root;
    __asm__("fsqrt" : "=t"(root) : "0"(x));
    return root;
}

long double unitScale(long double x, int power) {
    const long double exponent = power;
    long double scaled;
    __asm__("fscale" : "=t"(scaled) : "0"(x), "u"(exponent));
    return scaled;
}

std::string describe(Float80Parts p) {
    char text[40];
    std::snprintf(text, sizeof text, "%c%04X:%016" PRIX64, p.negative ? '-' : '+', p.exponent,
                  p.significand);
    return text;
}

std::string describe(std::uint64_t bits) {
    char text[24];
    std::snprintf(text, sizeof text, "0x%" PRIX64, bits);
    return text;
}

// ==, !=, <, <=, >, >= as six bits.
template <typename T>
unsigned comparisons(T a, T b) {
    return unsigned{a == b} | unsigned{a != b} << 1 | unsigned{a < b} << 2 | unsigned{a <= b} << 3 |
           unsigned{a > b} << 4 | unsigned{a >= b} << 5;
}

unsigned classes(long double x) {
    return unsigned{std::isnan(x)} | unsigned{std::isinf(x)} << 1 |
           unsigned{std::isfinite(x)} << 2 | unsigned{x == 0} << 3 | unsigned{std::signbit(x)} << 4;
}

unsigned classes(SoftFloat80 x) {
    return unsigned{isNan(x)} | unsigned{isInf(x)} << 1 | unsigned{isFinite(x)} << 2 |
           unsigned{isZero(x)} << 3 | unsigned{signBit(x)} << 4;
}

class Round {
public:
    Round(std::uint64_t seed, DifferentialTally& tally) : generator_(seed), tally_(tally) {}

    void run() {
        binary(Float80Operation::add, generator_.sumOperands(),
               [](auto a, auto b) { return a + b; });
        binary(Float80Operation::subtract, generator_.sumOperands(),
               [](auto a, auto b) { return a - b; });
        binary(Float80Operation::multiply, generator_.productOperands(),
               [](auto a, auto b) { return a * b; });
        binary(Float80Operation::divide, generator_.quotientOperands(),
               [](auto a, auto b) { return a / b; });

        const Float80Parts radicand = generator_.squareRootOperand();
        check(Float80Operation::squareRoot, partsOf(unitSquareRoot(hardware(radicand))),
              squareRoot(SoftFloat80::fromParts(radicand)).parts(),
              [&] { return describe(radicand); });

        const auto [scaled, power] = generator_.scaleOperands();
        check(Float80Operation::scaleByPowerOfTwo, partsOf(unitScale(hardware(scaled), power)),
              scaleByPowerOfTwo(SoftFloat80::fromParts(scaled), power).parts(),
              [&] { return describe(scaled) + " by " + std::to_string(power); });

        const Float80Parts any = generator_.operand();
        const SoftFloat80 soft = SoftFloat80::fromParts(any);
        check(Float80Operation::negate, partsOf(-hardware(any)), (-soft).parts(),
              [&] { return describe(any); });
        check(Float80Operation::absolute, partsOf(std::fabs(hardware(any))), abs(soft).parts(),
              [&] { return describe(any); });
        check(Float80Operation::classify, classes(hardware(any)), classes(soft),
              [&] { return describe(any); });

        const auto [left, right] = generator_.comparisonOperands();
        check(Float80Operation::compare, comparisons(hardware(left), hardware(right)),
              comparisons(SoftFloat80::fromParts(left), SoftFloat80::fromParts(right)),
              [&] { return describe(left) + " " + describe(right); });

        conversions();
    }

private:
    template <typename Operation>
    void binary(Float80Operation kind, std::pair<Float80Parts, Float80Parts> operands,
                Operation operation) {
        const auto [a, b] = operands;
        check(kind, partsOf(operation(hardware(a), hardware(b))),
              operation(SoftFloat80::fromParts(a), SoftFloat80::fromParts(b)).parts(),
              [&] { return describe(a) + " " + describe(b); });
    }

    void conversions() {
        const auto floatBits = static_cast<std::uint32_t>(generator_.binaryBits(23, 8));
        const float single = std::bit_cast<float>(floatBits);
        check(Float80Operation::fromFloat, partsOf(single), SoftFloat80::fromFloat(single).parts(),
              [&] { return describe(floatBits); });

        const std::uint64_t doubleBits = generator_.binaryBits(52, 11);
        const double wide = std::bit_cast<double>(doubleBits);
        check(Float80Operation::fromDouble, partsOf(wide), SoftFloat80::fromDouble(wide).parts(),
              [&] { return describe(doubleBits); });

        const std::uint64_t integer = generator_.integerBits();
        const auto signedInteger = static_cast<std::int64_t>(integer);
        check(Float80Operation::fromInt64, partsOf(static_cast<long double>(signedInteger)),
              SoftFloat80::fromInt64(signedInteger).parts(), [&] { return describe(integer); });
        const long double whole = static_cast<long double>(integer);
        check(Float80Operation::fromUint64, partsOf(whole),
              SoftFloat80::fromUint64(integer).parts(), [&] { return describe(integer); });
        check(Float80Operation::wholeToUint64, static_cast<std::uint64_t>(whole),
              SoftFloat80::fromParts(partsOf(whole)).wholeToUint64(),
              [&] { return describe(integer); });

        const Float80Parts toSingle = generator_.narrowingOperand(23, 127);
        check(
            Float80Operation::toFloat,
            std::uint64_t{std::bit_cast<std::uint32_t>(static_cast<float>(hardware(toSingle)))},
            std::uint64_t{std::bit_cast<std::uint32_t>(SoftFloat80::fromParts(toSingle).toFloat())},
            [&] { return describe(toSingle); });
        const Float80Parts toDouble = generator_.narrowingOperand(52, 1023);
        check(Float80Operation::toDouble,
              std::bit_cast<std::uint64_t>(static_cast<double>(hardware(toDouble))),
              std::bit_cast<std::uint64_t>(SoftFloat80::fromParts(toDouble).toDouble()),
              [&] { return describe(toDouble); });
    }

    // The operands are described only when the results differ.
    template <typename Result, typename Describe>
    void check(Float80Operation kind, Result fromHardware, Result fromSoft, Describe operands) {
        const auto index = static_cast<std::size_t>(kind);
        ++tally_.operations[index];
        if (fromHardware == fromSoft) [[likely]] {
            return;
        }
        ++tally_.differences[index];
        if (tally_.firstDifferences.size() < DifferentialTally::kKeptDifferences) {
            tally_.firstDifferences.push_back(std::string(nameOf(kind)) + " " + operands() +
                                              ": hardware " + text(fromHardware) + ", portable " +
                                              text(fromSoft));
        }
    }

    static std::string text(Float80Parts parts) { return describe(parts); }
    static std::string text(std::uint64_t bits) { return describe(bits); }
    static std::string text(unsigned bits) { return describe(std::uint64_t{bits}); }

    Float80OperandGenerator generator_;
    DifferentialTally& tally_;
};

}  // namespace

const char* nameOf(Float80Operation operation) {
    static constexpr const char* kNames[kFloat80OperationCount] = {
        "add",       "subtract",   "multiply", "divide",   "squareRoot",   "scaleByPowerOfTwo",
        "negate",    "abs",        "compare",  "classify", "fromFloat",    "fromDouble",
        "fromInt64", "fromUint64", "toFloat",  "toDouble", "wholeToUint64"};
    return kNames[static_cast<std::size_t>(operation)];
}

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
    Round round(seed, tally);
    for (std::uint64_t i = 0; i < rounds; ++i) round.run();
}

}  // namespace zemlix::checks
