// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One case of every operation and conversion of the extended-value interface
// per round, with operands from the generator, and the results of a round
// for any type that provides the interface. Comparing the results of the
// portable type with the x87 unit's is the differential check; condensing
// them into digests carries that check to processors without the unit.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "bit_cast.h"
#include "float80_operand_generator.h"
#include "float80_parts.h"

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

struct Float80Round {
    std::pair<calc::Float80Parts, calc::Float80Parts> sum, difference, product, quotient, compared;
    calc::Float80Parts radicand, scaled, any, toSingle, toDouble;
    int power = 0;
    std::uint32_t floatBits = 0;
    std::uint64_t doubleBits = 0;
    std::uint64_t integer = 0;
};

Float80Round nextRound(Float80OperandGenerator& generator);

// The operands of one operation of the round, as text.
std::string describeOperands(const Float80Round& round, Float80Operation operation);
std::string describe(calc::Float80Parts parts);

// Each operation's result as an encoding; a result that is not an extended
// value (narrowed bits, an integer, comparison or classification bits) sits
// in the significand.
using Float80Results = std::array<calc::Float80Parts, kFloat80OperationCount>;

template <typename T>
Float80Results resultsOf(const Float80Round& round) {
    const auto value = [](calc::Float80Parts parts) { return T::fromParts(parts); };
    const auto bits = [](std::uint64_t word) { return calc::Float80Parts{false, 0, word}; };
    const T any = value(round.any);
    const T left = value(round.compared.first);
    const T right = value(round.compared.second);
    Float80Results results;
    const auto at = [&results](Float80Operation operation) -> calc::Float80Parts& {
        return results[static_cast<std::size_t>(operation)];
    };
    at(Float80Operation::add) = (value(round.sum.first) + value(round.sum.second)).parts();
    at(Float80Operation::subtract) =
        (value(round.difference.first) - value(round.difference.second)).parts();
    at(Float80Operation::multiply) =
        (value(round.product.first) * value(round.product.second)).parts();
    at(Float80Operation::divide) =
        (value(round.quotient.first) / value(round.quotient.second)).parts();
    at(Float80Operation::squareRoot) = squareRoot(value(round.radicand)).parts();
    at(Float80Operation::scaleByPowerOfTwo) =
        scaleByPowerOfTwo(value(round.scaled), round.power).parts();
    at(Float80Operation::negate) = (-any).parts();
    at(Float80Operation::absolute) = abs(any).parts();
    at(Float80Operation::compare) =
        bits(std::uint64_t{left == right} | std::uint64_t{left != right} << 1 |
             std::uint64_t{left < right} << 2 | std::uint64_t{left <= right} << 3 |
             std::uint64_t{left > right} << 4 | std::uint64_t{left >= right} << 5);
    at(Float80Operation::classify) =
        bits(std::uint64_t{isNan(any)} | std::uint64_t{isInf(any)} << 1 |
             std::uint64_t{isFinite(any)} << 2 | std::uint64_t{isZero(any)} << 3 |
             std::uint64_t{signBit(any)} << 4);
    at(Float80Operation::fromFloat) = T::fromFloat(calc::bitCast<float>(round.floatBits)).parts();
    at(Float80Operation::fromDouble) =
        T::fromDouble(calc::bitCast<double>(round.doubleBits)).parts();
    at(Float80Operation::fromInt64) =
        T::fromInt64(static_cast<std::int64_t>(round.integer)).parts();
    at(Float80Operation::fromUint64) = T::fromUint64(round.integer).parts();
    at(Float80Operation::toFloat) =
        bits(calc::bitCast<std::uint32_t>(value(round.toSingle).toFloat()));
    at(Float80Operation::toDouble) =
        bits(calc::bitCast<std::uint64_t>(value(round.toDouble).toDouble()));
    at(Float80Operation::wholeToUint64) = bits(T::fromUint64(round.integer).wholeToUint64());
    return results;
}

// Digests (64-bit FNV-1a) of each operation's results over `rounds` rounds
// of the portable type from a generator seeded with `seed`.
using Float80Digests = std::array<std::uint64_t, kFloat80OperationCount>;

class Float80DigestBuilder {
public:
    Float80DigestBuilder();
    void add(const Float80Results& results);
    const Float80Digests& digests() const { return digests_; }

private:
    Float80Digests digests_;
};

Float80Digests portableDigests(std::uint64_t seed, std::uint64_t rounds);

}  // namespace zemlix::checks
