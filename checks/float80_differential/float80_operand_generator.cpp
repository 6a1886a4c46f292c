// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "float80_operand_generator.h"

#include <algorithm>
#include <bit>

#include "soft_float80.h"

namespace zemlix::checks {

using calc::Float80Parts;
using calc::kFloat80ExponentBias;
using calc::kFloat80IntegerBit;
using calc::kFloat80SpecialExponent;
namespace wide = calc::soft_float80_detail;

namespace {

constexpr int kBias = kFloat80ExponentBias;
constexpr int kTopExponent = kFloat80SpecialExponent - 1;

constexpr std::uint16_t clampExponent(int exponent) {
    return static_cast<std::uint16_t>(std::clamp(exponent, 1, kTopExponent));
}

}  // namespace

// splitmix64: small, fast and good enough to spread the cases.
std::uint64_t Float80OperandGenerator::next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15U);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9U;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBU;
    return z ^ (z >> 31);
}

// A significand with its integer bit, often with a shape that makes exact
// results and ties common: few bits, long runs of ones, trailing zeros.
std::uint64_t Float80OperandGenerator::significand() {
    const std::uint64_t random = next();
    switch (below(6)) {
        case 0:  // a power of two, or one or two bits more
            return kFloat80IntegerBit | (coin() ? std::uint64_t{1} << below(63) : 0) |
                   (coin() ? std::uint64_t{1} << below(63) : 0);
        case 1:
            return ~(std::uint64_t{coin()} << below(63));  // all ones, or all but one
        case 2:
            return kFloat80IntegerBit | (random << below(64));
        case 3:
            return kFloat80IntegerBit | (random >> below(64));
        default:
            return kFloat80IntegerBit | random;
    }
}

// A significand for a result with the given exponent; below the normal
// range, often one that lies exactly halfway between two denormals.
std::uint64_t Float80OperandGenerator::shaped(int exponent) {
    const std::uint64_t bits = significand();
    const int shift = 1 - exponent;
    if (shift < 1 || shift > 63 || coin()) return bits;
    const std::uint64_t half = std::uint64_t{1} << (shift - 1);
    return kFloat80IntegerBit | (bits & ~((half << 1) - 1)) | half;
}

Float80Parts Float80OperandGenerator::normal(int exponent) {
    return {coin(), clampExponent(exponent), significand()};
}

Float80Parts Float80OperandGenerator::operand() {
    const bool negative = coin();
    const std::uint64_t random = next();
    switch (below(32)) {
        case 0:
        case 1:
        case 2:
            return normal(static_cast<int>(1 + below(kTopExponent)));
        case 3:
        case 4:
            return normal(static_cast<int>(1 + below(80)));
        case 5:
        case 6:
            return normal(static_cast<int>(kTopExponent - below(80)));
        case 7:
        case 8:
        case 9:
            return {negative, 0, random >> below(64)};
        case 10:
            return {negative, 0, kFloat80IntegerBit | random};  // pseudo-denormal
        case 11:
            return {negative, 0, 0};
        case 12:
            return {negative, kFloat80SpecialExponent, kFloat80IntegerBit};
        case 13:
        case 14: {
            // Quiet or signalling, with a random or a tiny payload so that
            // equal significands meet too.
            const std::uint64_t payload = coin() ? random : below(3);
            const std::uint64_t quiet = coin() ? std::uint64_t{1} << 62 : 0;
            std::uint64_t bits =
                kFloat80IntegerBit | quiet | (payload & ((std::uint64_t{1} << 62) - 1));
            if (bits == kFloat80IntegerBit) bits |= 1;
            return {negative, kFloat80SpecialExponent, bits};
        }
        case 15: {
            // Unnormal, pseudo-zero, pseudo-infinity or pseudo-NaN.
            const auto exponent = static_cast<std::uint16_t>(coin() ? kFloat80SpecialExponent
                                                                    : 1 + below(kTopExponent));
            return {negative, exponent, (coin() ? random : 0) & ~kFloat80IntegerBit};
        }
        default:
            return normal(kBias + static_cast<int>(below(129)) - 64);
    }
}

// A normal value whose significand is the top 64 bits of (high:low).
Float80Parts Float80OperandGenerator::nearTie(std::uint64_t high, std::uint64_t low, int exponent) {
    if (high == 0) {
        high = low;
        low = 0;
    }
    const int shift = std::countl_zero(high);
    const std::uint64_t bits = shift == 0 ? high : (high << shift) | (low >> (64 - shift));
    return {coin(), clampExponent(exponent), bits};
}

std::pair<Float80Parts, Float80Parts> Float80OperandGenerator::sumOperands() {
    Float80Parts a = operand();
    switch (below(8)) {
        case 0:
        case 1:
            return {a, operand()};
        case 2:
        case 3: {
            // Close operands: cancellation of most or all bits.
            a = normal(static_cast<int>(1 + below(kTopExponent)));
            Float80Parts b = a;
            b.negative = coin() ? a.negative : !a.negative;
            b.significand += below(5) - 2;
            b.significand |= kFloat80IntegerBit;
            if (coin()) b.exponent = clampExponent(a.exponent + static_cast<int>(below(3)) - 1);
            return {a, b};
        }
        case 4: {
            // A power of two against a value just under its last place:
            // the borrow shifts the result and the sticky bits decide.
            a = {coin(), clampExponent(kBias + static_cast<int>(below(129)) - 64),
                 kFloat80IntegerBit};
            const Float80Parts b{coin(),
                                 clampExponent(a.exponent - 63 - static_cast<int>(below(4))),
                                 kFloat80IntegerBit | below(4)};
            return {a, b};
        }
        case 5: {
            // The smaller operand reaches just under the last place.
            a = normal(kBias + static_cast<int>(below(129)) - 64);
            const int distance =
                coin() ? 62 + static_cast<int>(below(5)) : static_cast<int>(below(70));
            return {a, normal(a.exponent - distance)};
        }
        default: {
            // Near the bottom of the range, denormals included.
            const auto tiny = [this] {
                Float80Parts p = normal(static_cast<int>(1 + below(3)));
                if (coin()) {
                    p.exponent = 0;
                    p.significand >>= below(64);
                }
                return p;
            };
            return {tiny(), tiny()};
        }
    }
}

// The biased exponent a result should get: half the time at the bottom of
// the range (down to 70 places below the normals), else anywhere up to
// overflow.
int Float80OperandGenerator::resultExponent() {
    switch (below(4)) {
        case 0:
        case 1:
            return static_cast<int>(below(72)) - 70;
        case 2:
            return kTopExponent + static_cast<int>(below(3)) - 1;
        default:
            return static_cast<int>(1 + below(kTopExponent));
    }
}

// Operand exponents whose product or quotient has the given exponent (up to
// the one place that the significands add), both within the encodable range.
std::pair<Float80Parts, Float80Parts> Float80OperandGenerator::withProductExponent(Float80Parts a,
                                                                                   Float80Parts b,
                                                                                   int exponent) {
    const int sum = exponent + kBias;
    a.exponent = clampExponent(sum / 2);
    b.exponent = clampExponent(sum - a.exponent);
    return {a, b};
}

std::pair<Float80Parts, Float80Parts> Float80OperandGenerator::withQuotientExponent(Float80Parts a,
                                                                                    Float80Parts b,
                                                                                    int exponent) {
    const int difference = exponent - kBias;
    a.exponent = clampExponent(kBias + difference / 2);
    b.exponent = clampExponent(a.exponent - difference);
    return {a, b};
}

// b such that a * b is the 64-bit c followed by `low`, rounded down.
std::uint64_t Float80OperandGenerator::factorFor(std::uint64_t c, std::uint64_t low,
                                                 std::uint64_t a) {
    std::uint64_t rest = 0;
    return c < a ? wide::divideWide(c, low, a, rest)
                 : wide::divideWide(c >> 1, (c << 63) | (low >> 1), a, rest);
}

std::pair<Float80Parts, Float80Parts> Float80OperandGenerator::productOperands() {
    const std::uint64_t style = below(8);
    if (style < 3) return {operand(), operand()};
    if (style == 7) {
        return {normal(kBias + static_cast<int>(below(80))), {coin(), 0, next() >> below(64)}};
    }
    // b = (c + low) / a: a product next to a halfway point, or next to a
    // shaped c whose denormal rounding only the sticky bits decide.
    const int exponent = resultExponent();
    const bool nextToHalf = style < 5;
    const std::uint64_t c = nextToHalf ? kFloat80IntegerBit | next() : shaped(exponent);
    const Float80Parts a = normal(kBias);
    const std::uint64_t b = factorFor(c, nextToHalf ? kFloat80IntegerBit : 0, a.significand);
    return withProductExponent(a, {coin(), 0, (b + below(3) - 1) | kFloat80IntegerBit}, exponent);
}

std::pair<Float80Parts, Float80Parts> Float80OperandGenerator::quotientOperands() {
    const std::uint64_t style = below(8);
    if (style < 3) return {operand(), operand()};
    // a = b * (c + half), rounded and nudged: a quotient next to a halfway
    // point, or next to a shaped c.
    const int exponent = resultExponent();
    const bool nextToHalf = style < 6;
    const Float80Parts b = normal(kBias);
    wide::Wide product = wide::multiplyWide(
        b.significand, nextToHalf ? kFloat80IntegerBit | next() : shaped(exponent));
    const std::uint64_t half = nextToHalf ? b.significand >> 1 : 0;
    product.low += half;
    product.high += product.low < half;
    Float80Parts a = nearTie(product.high, product.low, kBias);
    a.significand = (a.significand + below(5) - 2) | kFloat80IntegerBit;
    return withQuotientExponent(a, b, exponent);
}

std::pair<Float80Parts, Float80Parts> Float80OperandGenerator::comparisonOperands() {
    Float80Parts a = operand();
    Float80Parts b = a;
    switch (below(4)) {
        case 0:
            return {a, operand()};
        case 1:
            b.negative = !b.negative;
            return {a, b};
        case 2:
            b.significand += below(3) - 1;
            return {a, b};
        default:
            if (a.exponent == 1 && coin()) b.exponent = 0;  // pseudo-denormal twin
            return {a, b};
    }
}

Float80Parts Float80OperandGenerator::squareRootOperand() {
    if (coin()) return operand();
    // (r + 1/2)^2 = r^2 + r + 1/4: its root lies next to a halfway point.
    const std::uint64_t r = kFloat80IntegerBit | next();
    wide::Wide square = wide::multiplyWide(r, r);
    square.low += r;
    square.high += square.low < r;
    Float80Parts value =
        nearTie(square.high, square.low, static_cast<int>(1 + below(kTopExponent)));
    value.negative = below(16) == 0;
    if (below(8) == 0) {
        value.exponent = 0;
        value.significand >>= below(64);
    }
    return value;
}

std::pair<Float80Parts, int> Float80OperandGenerator::scaleOperands() {
    const Float80Parts a = operand();
    const int exponent = std::max<int>(a.exponent, 1);
    switch (below(4)) {
        case 0:
            return {a, static_cast<int>(below(80001)) - 40000};
        case 1:
            return {a, static_cast<int>(below(161)) - 80};
        case 2:
            return {a, 1 - exponent - static_cast<int>(below(70))};
        default:
            return {a, kTopExponent - exponent + static_cast<int>(below(5)) - 2};
    }
}

Float80Parts Float80OperandGenerator::narrowingOperand(int fractionBits, int bias) {
    if (below(4) == 0) return operand();
    int exponent = 0;
    int halfBit = 62 - fractionBits;  // the bit just under the last kept place
    switch (below(4)) {
        case 0:  // below the normal range: fewer bits kept
            exponent = kBias + 1 - bias - 1 - static_cast<int>(below(fractionBits + 3));
            halfBit = std::min(63, halfBit + (kBias + 1 - bias - exponent));
            break;
        case 1:  // at the top of the range
            exponent = kBias + bias + static_cast<int>(below(3)) - 1;
            break;
        default:
            exponent = kBias + static_cast<int>(below(2 * bias)) - bias + 1;
            break;
    }
    const std::uint64_t half = std::uint64_t{1} << halfBit;
    const std::uint64_t kept = halfBit == 63 ? 0 : next() & ~((half << 1) - 1);
    std::uint64_t low = 0;
    switch (below(4)) {
        case 0:
            low = half;
            break;
        case 1:
            low = half + 1;
            break;
        case 2:
            low = half - 1;
            break;
        default:
            low = next() & ((half << 1) - 1);
            break;
    }
    return {coin(), clampExponent(exponent), kFloat80IntegerBit | kept | low};
}

std::uint64_t Float80OperandGenerator::binaryBits(int fractionBits, int exponentBits) {
    const std::uint64_t random = next();
    const std::uint64_t fractionMask = (std::uint64_t{1} << fractionBits) - 1;
    const std::uint64_t maxExponent = (std::uint64_t{1} << exponentBits) - 1;
    const std::uint64_t sign = std::uint64_t{coin()} << (fractionBits + exponentBits);
    std::uint64_t exponent = (random >> fractionBits) & maxExponent;
    switch (below(4)) {
        case 0:
            exponent = 0;
            break;
        case 1:
            exponent = maxExponent;
            break;
        default:
            break;
    }
    const std::uint64_t fraction = below(8) == 0 ? below(2) : random & fractionMask;
    return sign | (exponent << fractionBits) | fraction;
}

std::uint64_t Float80OperandGenerator::integerBits() {
    const std::uint64_t power = std::uint64_t{1} << below(64);
    switch (below(6)) {
        case 0:
            return power;
        case 1:
            return power - 1;
        case 2:
            return std::uint64_t{0} - power;
        default:
            return next() >> below(64);
    }
}

}  // namespace zemlix::checks
