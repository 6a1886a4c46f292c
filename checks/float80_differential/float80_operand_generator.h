// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Random operands for checking an extended-precision implementation,
// weighted toward the places where one goes wrong: results on or next to a
// halfway point, carries, cancellation, the largest and smallest exponents,
// denormals, zeros, infinities, NaNs with payloads and the encodings the x87
// unit refuses. Portable: it only builds encodings.
#pragma once

#include <cstdint>
#include <utility>

#include "float80_parts.h"

namespace zemlix::checks {

class Float80OperandGenerator {
public:
    explicit Float80OperandGenerator(std::uint64_t seed) : state_(seed) {}

    // Any kind of encoding.
    calc::Float80Parts operand();
    // Pairs whose exact sum, product or quotient often lies on or next to a
    // halfway point, in or out of the normal range, or cancels.
    std::pair<calc::Float80Parts, calc::Float80Parts> sumOperands();
    std::pair<calc::Float80Parts, calc::Float80Parts> productOperands();
    std::pair<calc::Float80Parts, calc::Float80Parts> quotientOperands();
    // Pairs that are often equal in value, or neighbours.
    std::pair<calc::Float80Parts, calc::Float80Parts> comparisonOperands();
    calc::Float80Parts squareRootOperand();
    // An operand and a power of two that often lands near the range edges.
    std::pair<calc::Float80Parts, int> scaleOperands();
    // Values near the halfway points and range edges of a binary format with
    // the given fraction bits and exponent bias (float: 23, 127).
    calc::Float80Parts narrowingOperand(int fractionBits, int bias);
    // Encodings of a binary format, weighted to its special exponents.
    std::uint64_t binaryBits(int fractionBits, int exponentBits);
    std::uint64_t integerBits();

private:
    std::uint64_t next();
    std::uint64_t below(std::uint64_t bound) { return next() % bound; }
    bool coin() { return (next() & 1) != 0; }
    std::uint64_t significand();
    std::uint64_t shaped(int exponent);
    calc::Float80Parts normal(int exponent);
    calc::Float80Parts nearTie(std::uint64_t high, std::uint64_t low, int exponent);
    int resultExponent();
    static std::pair<calc::Float80Parts, calc::Float80Parts> withProductExponent(
        calc::Float80Parts a, calc::Float80Parts b, int exponent);
    static std::pair<calc::Float80Parts, calc::Float80Parts> withQuotientExponent(
        calc::Float80Parts a, calc::Float80Parts b, int exponent);
    static std::uint64_t factorFor(std::uint64_t c, std::uint64_t low, std::uint64_t a);

    std::uint64_t state_;
};

}  // namespace zemlix::checks
