// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "float80_cases.h"

#include <cinttypes>
#include <cstdio>
#include <tuple>

#include "soft_float80.h"

namespace zemlix::checks {

using calc::Float80Parts;

// Draws the operands of a round, describes them as text and condenses results into digests.
// portableDigests chains the steps: nextRound feeds resultsOf, whose results go to a
// Float80DigestBuilder. describeOperands picks the same fields of a round as resultsOf does for an
// operation, so the two must change together. The names here are indexed by the enumerator's value
// and must keep the enum's order.
const char* nameOf(Float80Operation operation) {
    static constexpr const char* kNames[kFloat80OperationCount] = {
        "add",       "subtract",   "multiply", "divide",   "squareRoot",   "scaleByPowerOfTwo",
        "negate",    "abs",        "compare",  "classify", "fromFloat",    "fromDouble",
        "fromInt64", "fromUint64", "toFloat",  "toDouble", "wholeToUint64"};
    return kNames[static_cast<std::size_t>(operation)];
}

Float80Round nextRound(Float80OperandGenerator& generator) {
    Float80Round round;
    // The generator moves on with the draws, so their order is part of the result: adding or
    // swapping one changes later operands and with them the digests for a seed.
    round.sum = generator.sumOperands();
    round.difference = generator.sumOperands();
    round.product = generator.productOperands();
    round.quotient = generator.quotientOperands();
    round.radicand = generator.squareRootOperand();
    std::tie(round.scaled, round.power) = generator.scaleOperands();
    round.any = generator.operand();
    round.compared = generator.comparisonOperands();
    // 23 and 8 are float's fraction and exponent widths; with the sign that makes 32 bits, which
    // the cast keeps.
    round.floatBits = static_cast<std::uint32_t>(generator.binaryBits(23, 8));
    round.doubleBits = generator.binaryBits(52, 11);
    round.integer = generator.integerBits();
    round.toSingle = generator.narrowingOperand(23, 127);
    round.toDouble = generator.narrowingOperand(52, 1023);
    return round;
}

std::string describe(Float80Parts p) {
    char text[40];
    // Exponent 0x3FFF with significand 0x8000000000000000 reads "+3FFF:8000000000000000".
    std::snprintf(text, sizeof text, "%c%04X:%016" PRIX64, p.negative ? '-' : '+', p.exponent,
                  p.significand);
    return text;
}

namespace {

std::string describePair(std::pair<Float80Parts, Float80Parts> operands) {
    return describe(operands.first) + " " + describe(operands.second);
}

std::string describeBits(std::uint64_t bits) {
    char text[24];
    std::snprintf(text, sizeof text, "0x%" PRIX64, bits);
    return text;
}

}  // namespace

std::string describeOperands(const Float80Round& round, Float80Operation operation) {
    // Without a default label, compilers can warn when a new enumerator has no case.
    switch (operation) {
        case Float80Operation::add:
            return describePair(round.sum);
        case Float80Operation::subtract:
            return describePair(round.difference);
        case Float80Operation::multiply:
            return describePair(round.product);
        case Float80Operation::divide:
            return describePair(round.quotient);
        case Float80Operation::squareRoot:
            return describe(round.radicand);
        case Float80Operation::scaleByPowerOfTwo:
            return describe(round.scaled) + " by " + std::to_string(round.power);
        case Float80Operation::negate:
        case Float80Operation::absolute:
        case Float80Operation::classify:
            return describe(round.any);
        case Float80Operation::compare:
            return describePair(round.compared);
        case Float80Operation::fromFloat:
            return describeBits(round.floatBits);
        case Float80Operation::fromDouble:
            return describeBits(round.doubleBits);
        case Float80Operation::fromInt64:
        case Float80Operation::fromUint64:
        // resultsOf makes this operand from the integer with fromUint64, so the integer's bits
        // describe it.
        case Float80Operation::wholeToUint64:
            return describeBits(round.integer);
        case Float80Operation::toFloat:
            return describe(round.toSingle);
        case Float80Operation::toDouble:
            return describe(round.toDouble);
    }
    return {};
}

// The FNV-1a offset basis. With no results added, all digests keep this value.
Float80DigestBuilder::Float80DigestBuilder() { digests_.fill(0xCBF29CE484222325U); }

// Each operation has its own digest, so a mismatch tells which operation differs. Results are
// chained, so the order of rounds matters.
void Float80DigestBuilder::add(const Float80Results& results) {
    constexpr std::uint64_t kPrime = 0x100000001B3U;
    for (std::size_t i = 0; i < kFloat80OperationCount; ++i) {
        const Float80Parts& p = results[i];
        // The sign goes just above a 16-bit exponent: negative with 0x3FFF gives 0x13FFF.
        const std::uint64_t words[] = {std::uint64_t{p.negative} << 16 | p.exponent, p.significand};
        for (const std::uint64_t word : words) {
            for (int byte = 0; byte < 8; ++byte) {
                // Takes the lowest byte first by shifting, not from memory, so the digest does not
                // depend on the processor's byte order. FNV-1a needs the XOR before the
                // multiplication, which wraps modulo 2^64.
                digests_[i] = (digests_[i] ^ ((word >> (8 * byte)) & 0xFFU)) * kPrime;
            }
        }
    }
}

Float80Digests portableDigests(std::uint64_t seed, std::uint64_t rounds) {
    Float80OperandGenerator generator(seed);
    Float80DigestBuilder builder;
    for (std::uint64_t i = 0; i < rounds; ++i) {
        // The same seed and number of rounds give the same digests, which makes them comparable
        // between machines.
        builder.add(resultsOf<calc::SoftFloat80>(nextRound(generator)));
    }
    return builder.digests();
}

}  // namespace zemlix::checks
