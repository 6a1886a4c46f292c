// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The out-of-line part of the portable extended type: zeros, infinities,
// not-a-numbers, denormals, results outside the normal range, the square
// root and the conversions.
#include "soft_float80.h"

#include <array>

#include "bit_cast.h"

namespace zemlix::calc {
namespace soft_float80_detail {
namespace {

enum class Kind { zero, finite, infinity, nan, unsupported };

constexpr Kind kindOf(Float80Parts p) {
    if (isUnsupported(p)) return Kind::unsupported;
    if (p.exponent == kSpecial) return p.significand == kHalf ? Kind::infinity : Kind::nan;
    if (p.exponent == 0 && p.significand == 0) return Kind::zero;
    return Kind::finite;
}

constexpr SoftFloat80 infinity(bool negative) { return make(negative, kSpecial, kHalf); }
constexpr SoftFloat80 zero(bool negative) { return make(negative, 0, 0); }

// A finite non-zero value with its significand shifted up to the integer
// bit; denormals get an exponent below 1, pseudo-denormals count as
// exponent 1 as the unit reads them.
struct Unpacked {
    int exponent;
    std::uint64_t significand;
};

Unpacked unpack(Float80Parts p) {
    const int shift = std::countl_zero(p.significand);
    return {(p.exponent == 0 ? 1 : p.exponent) - shift, p.significand << shift};
}

SoftFloat80 quieted(Float80Parts p) {
    p.significand |= kQuietBit;
    return SoftFloat80::fromParts(p);
}

// The unit's rule for not-a-number operands, found on the hardware: the
// larger significand wins (so a quiet one beats a signalling one, its quiet
// bit being set), then the positive sign; the result is always quiet.
SoftFloat80 propagateNan(Float80Parts a, Float80Parts b) {
    const bool aNan = kindOf(a) == Kind::nan;
    const bool bNan = kindOf(b) == Kind::nan;
    if (!aNan || !bNan) return quieted(aNan ? a : b);
    if (a.significand != b.significand) return quieted(a.significand > b.significand ? a : b);
    return quieted(a.negative ? b : a);
}

// sig / 2^shift rounded to nearest even, for any shift.
constexpr std::uint64_t roundShiftRight(std::uint64_t value, unsigned shift) {
    if (shift == 0) return value;
    if (shift > 64) return 0;  // below half of the last place
    if (shift == 64) return value > kHalf ? 1 : 0;
    const std::uint64_t kept = value >> shift;
    const std::uint64_t rest = value & ((std::uint64_t{1} << shift) - 1);
    const std::uint64_t half = std::uint64_t{1} << (shift - 1);
    return kept + (rest > half || (rest == half && (kept & 1) != 0));
}

// For each top byte i of a 32-bit number (64 <= i < 256), a start above
// sqrt(x) for every x with that top byte, about 8 bits from the root.
constexpr std::array<std::uint32_t, 256> kRootStarts = [] {
    std::array<std::uint32_t, 256> starts{};
    for (std::uint64_t i = 64; i < 256; ++i) {
        const std::uint64_t bound = (i + 1) << 24;
        std::uint64_t low = 0, high = std::uint64_t{1} << 17;  // floor(sqrt(bound)) by halving
        while (high - low > 1) {
            const std::uint64_t middle = (low + high) / 2;
            (middle * middle <= bound ? low : high) = middle;
        }
        starts[i] = static_cast<std::uint32_t>(low + 1);
    }
    return starts;
}();

// floor(sqrt(x)) for x in [2^30, 2^32): one Newton step from the table's
// start lands at most two above the root, as the step from above never
// falls below it.
constexpr std::uint64_t squareRoot32(std::uint64_t x) {
    std::uint64_t root = kRootStarts[x >> 24];
    root = (root + x / root) >> 1;
    while (root * root > x) --root;
    return root;
}

// floor(sqrt(high:low)) for high >= 2^62, and the remainder (high:low) -
// root^2, which may need 65 bits. Each step doubles the root's bits: from
// r = floor(sqrt(top)) the next root is r * 2^k + (rest / 2r), which is
// never below the true root and at most one above it.
struct SquareRootResult {
    std::uint64_t root;
    bool remainderAboveRoot;
    bool exact;
};

SquareRootResult squareRootWide(std::uint64_t high, std::uint64_t low) {
    const std::uint64_t top = high >> 32;
    const std::uint64_t r16 = squareRoot32(top);
    std::uint64_t r32 = (r16 << 16) + ((((top - r16 * r16) << 32) | (high & kLow32)) / (r16 << 17));
    if (r32 > kLow32) r32 = kLow32;
    if (r32 * r32 > high) --r32;

    // rest / (2 r32 * 2^32) = (rest / 2^33) / r32, and rest < 2^97.
    const std::uint64_t rest = high - r32 * r32;
    const std::uint64_t step = ((rest << 31) | (low >> 33)) / r32;
    std::uint64_t root = (r32 << 32) + step;
    if (root < step) root = ~std::uint64_t{0};
    Wide square = multiplyWide(root, root);
    if (square.high > high || (square.high == high && square.low > low)) {
        --root;
        square = multiplyWide(root, root);
    }
    const std::uint64_t remainderLow = low - square.low;
    const std::uint64_t remainderHigh = high - square.high - (low < square.low);
    return {root, remainderHigh != 0 || remainderLow > root,
            remainderHigh == 0 && remainderLow == 0};
}

// Widens the IEEE encoding of a float or double exactly.
template <int kFractionBits, int kExponentBits>
SoftFloat80 widen(std::uint64_t bits) {
    constexpr int kMaxExponent = (1 << kExponentBits) - 1;
    constexpr int kBias = (1 << (kExponentBits - 1)) - 1;
    constexpr int kAlign = 63 - kFractionBits;
    const bool negative = (bits >> (kFractionBits + kExponentBits)) != 0;
    const int exponent = static_cast<int>(bits >> kFractionBits) & kMaxExponent;
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << kFractionBits) - 1);
    if (exponent == kMaxExponent) {
        if (fraction == 0) return infinity(negative);
        return make(negative, kSpecial, kHalf | kQuietBit | (fraction << kAlign));
    }
    if (exponent == 0) {
        if (fraction == 0) return zero(negative);
        const int shift = std::countl_zero(fraction);
        return make(negative, 1 - kBias + kFloat80ExponentBias + kAlign - shift, fraction << shift);
    }
    return make(negative, exponent - kBias + kFloat80ExponentBias,
                ((std::uint64_t{1} << kFractionBits) | fraction) << kAlign);
}

// Rounds to a float or double encoding as the unit's store does.
template <int kFractionBits, int kExponentBits>
std::uint64_t narrow(Float80Parts p) {
    constexpr int kMaxExponent = (1 << kExponentBits) - 1;
    constexpr int kBias = (1 << (kExponentBits - 1)) - 1;
    constexpr int kAlign = 63 - kFractionBits;
    constexpr std::uint64_t kInfinity = std::uint64_t{kMaxExponent} << kFractionBits;
    constexpr std::uint64_t kNarrowQuietBit = std::uint64_t{1} << (kFractionBits - 1);
    const std::uint64_t sign = std::uint64_t{p.negative} << (kFractionBits + kExponentBits);
    switch (kindOf(p)) {
        case Kind::unsupported:
            return (std::uint64_t{1} << (kFractionBits + kExponentBits)) | kInfinity |
                   kNarrowQuietBit;
        case Kind::nan:
            return sign | kInfinity | kNarrowQuietBit | ((p.significand & ~kHalf) >> kAlign);
        case Kind::infinity:
            return sign | kInfinity;
        case Kind::zero:
            return sign;
        case Kind::finite:
            break;
    }
    const Unpacked u = unpack(p);
    const int exponent = u.exponent - kFloat80ExponentBias + kBias;
    if (exponent >= kMaxExponent) return sign | kInfinity;
    std::uint64_t bits = 0;
    if (exponent >= 1) {
        // The rounded significand carries into the exponent by itself.
        bits =
            (std::uint64_t(exponent - 1) << kFractionBits) + roundShiftRight(u.significand, kAlign);
    } else {
        bits = roundShiftRight(u.significand, static_cast<unsigned>(kAlign + 1 - exponent));
    }
    return sign | (bits < kInfinity ? bits : kInfinity);
}

}  // namespace

SoftFloat80 roundOutOfRange(bool negative, int exponent, std::uint64_t significand,
                            std::uint64_t below) {
    if (exponent >= kSpecial) return infinity(negative);
    // Below the normal range the exact value is denormalised first and then
    // rounded once.
    const unsigned shift = static_cast<unsigned>(1 - exponent);
    std::uint64_t kept = 0, rest = 0;
    if (shift < 64) {
        kept = significand >> shift;
        rest = (significand << (64 - shift)) | (below >> shift) | ((below << (64 - shift)) != 0);
    } else if (shift == 64) {
        rest = significand | (below != 0);
    } else if (shift < 128) {
        rest = (significand >> (shift - 64)) | (((significand << (128 - shift)) | below) != 0);
    } else {
        rest = 1;
    }
    kept += rest > kHalf || (rest == kHalf && (kept & 1) != 0);
    return make(negative, (kept & kHalf) != 0 ? 1 : 0, kept);
}

SoftFloat80 addSpecial(Float80Parts a, Float80Parts b, bool bNegative) {
    const Kind aKind = kindOf(a), bKind = kindOf(b);
    if (aKind == Kind::unsupported || bKind == Kind::unsupported) return kDefaultNan;
    if (aKind == Kind::nan || bKind == Kind::nan) return propagateNan(a, b);
    if (aKind == Kind::infinity) {
        if (bKind == Kind::infinity && a.negative != bNegative) return kDefaultNan;
        return infinity(a.negative);
    }
    if (bKind == Kind::infinity) return infinity(bNegative);
    if (aKind == Kind::zero && bKind == Kind::zero) return zero(a.negative && bNegative);
    if (aKind == Kind::zero) {
        const Unpacked v = unpack(b);
        return roundAndPack(bNegative, v.exponent, v.significand, 0);
    }
    const Unpacked u = unpack(a);
    if (bKind == Kind::zero) return roundAndPack(a.negative, u.exponent, u.significand, 0);
    const Unpacked v = unpack(b);
    return addFinite(a.negative, u.exponent, u.significand, bNegative, v.exponent, v.significand);
}

SoftFloat80 multiplySpecial(Float80Parts a, Float80Parts b) {
    const Kind aKind = kindOf(a), bKind = kindOf(b);
    if (aKind == Kind::unsupported || bKind == Kind::unsupported) return kDefaultNan;
    if (aKind == Kind::nan || bKind == Kind::nan) return propagateNan(a, b);
    const bool negative = a.negative != b.negative;
    if (aKind == Kind::infinity || bKind == Kind::infinity) {
        return aKind == Kind::zero || bKind == Kind::zero ? kDefaultNan : infinity(negative);
    }
    if (aKind == Kind::zero || bKind == Kind::zero) return zero(negative);
    const Unpacked u = unpack(a), v = unpack(b);
    return multiplyFinite(negative, u.exponent, u.significand, v.exponent, v.significand);
}

SoftFloat80 divideSpecial(Float80Parts a, Float80Parts b) {
    const Kind aKind = kindOf(a), bKind = kindOf(b);
    if (aKind == Kind::unsupported || bKind == Kind::unsupported) return kDefaultNan;
    if (aKind == Kind::nan || bKind == Kind::nan) return propagateNan(a, b);
    const bool negative = a.negative != b.negative;
    if (aKind == Kind::infinity) return bKind == Kind::infinity ? kDefaultNan : infinity(negative);
    if (bKind == Kind::infinity) return zero(negative);
    if (bKind == Kind::zero) return aKind == Kind::zero ? kDefaultNan : infinity(negative);
    if (aKind == Kind::zero) return zero(negative);
    const Unpacked u = unpack(a), v = unpack(b);
    return divideFinite(negative, u.exponent, u.significand, v.exponent, v.significand);
}

SoftFloat80 scaleSpecial(Float80Parts a, int n) {
    switch (kindOf(a)) {
        case Kind::unsupported:
            return kDefaultNan;
        case Kind::nan:
            return quieted(a);
        case Kind::zero:
        case Kind::infinity:
            return SoftFloat80::fromParts(a);
        case Kind::finite:
            break;
    }
    const Unpacked u = unpack(a);
    return roundAndPack(a.negative, u.exponent + n, u.significand, 0);
}

}  // namespace soft_float80_detail

using namespace soft_float80_detail;

SoftFloat80 squareRoot(SoftFloat80 a) {
    const Float80Parts p = a.parts();
    switch (kindOf(p)) {
        case Kind::unsupported:
            return kDefaultNan;
        case Kind::nan:
            return quieted(p);
        case Kind::zero:
            return a;  // sqrt(-0) = -0
        case Kind::infinity:
        case Kind::finite:
            if (p.negative) return kDefaultNan;
            if (p.exponent == kSpecial) return a;
            break;
    }
    // value = significand / 2^63 * 2^k; an odd k lends one bit to the root.
    const Unpacked u = unpack(p);
    const int k = u.exponent - kFloat80ExponentBias;
    const bool odd = (k & 1) != 0;
    const SquareRootResult root = odd ? squareRootWide(u.significand, 0)
                                      : squareRootWide(u.significand >> 1, u.significand << 63);
    // The exact root never lies on a halfway point.
    const std::uint64_t below = root.exact                ? 0
                                : root.remainderAboveRoot ? kHalf | (kHalf >> 1)
                                                          : kHalf >> 1;
    return roundAndPack(false, kFloat80ExponentBias + (k >> 1), root.root, below);
}

SoftFloat80 SoftFloat80::fromFloat(float value) {
    return widen<23, 8>(bitCast<std::uint32_t>(value));
}

SoftFloat80 SoftFloat80::fromDouble(double value) {
    return widen<52, 11>(bitCast<std::uint64_t>(value));
}

SoftFloat80 SoftFloat80::fromUint64(std::uint64_t value) {
    if (value == 0) return SoftFloat80();
    const int shift = std::countl_zero(value);
    return make(false, kFloat80ExponentBias + 63 - shift, value << shift);
}

SoftFloat80 SoftFloat80::fromInt64(std::int64_t value) {
    const bool negative = value < 0;
    const auto magnitude = negative ? std::uint64_t{0} - static_cast<std::uint64_t>(value)
                                    : static_cast<std::uint64_t>(value);
    return negative ? -fromUint64(magnitude) : fromUint64(magnitude);
}

float SoftFloat80::toFloat() const {
    return bitCast<float>(static_cast<std::uint32_t>(narrow<23, 8>(parts_)));
}

double SoftFloat80::toDouble() const { return bitCast<double>(narrow<52, 11>(parts_)); }

std::uint64_t SoftFloat80::wholeToUint64() const {
    const int exponent = parts_.exponent - kFloat80ExponentBias;
    // Outside the precondition (a whole number below 2^64) the answer is 0
    // rather than an undefined shift.
    if (exponent < 0 || exponent > 63) return 0;
    return parts_.significand >> (63 - exponent);
}

}  // namespace zemlix::calc
