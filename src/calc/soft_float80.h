// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The 80-bit extended type of the x87 unit in portable integer arithmetic,
// for processors whose long double is something else. Each operation gives
// the encoding the unit gives with all exceptions masked, precision control
// at 64 bits and rounding to nearest even: denormal results rounded once,
// pseudo-denormal operands read as exponent 1, unnormals, pseudo-infinities
// and pseudo-not-a-numbers refused as invalid, and not-a-numbers carried
// through by the unit's own rule.
//
// No long double, no 128-bit integer type and nothing that depends on the
// byte order: 128-bit products and quotients are built from 32-bit pieces so
// that 32-bit targets compile the same code. The common case (two normal
// operands, a normal result) stays inline; everything else goes out of line.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <utility>

#include "float80_parts.h"

namespace zemlix::calc {

class SoftFloat80 {
public:
    constexpr SoftFloat80() = default;

    static constexpr SoftFloat80 fromParts(Float80Parts parts) {
        SoftFloat80 value;
        value.parts_ = parts;
        return value;
    }
    constexpr Float80Parts parts() const { return parts_; }

    static SoftFloat80 fromFloat(float value);
    static SoftFloat80 fromDouble(double value);
    static SoftFloat80 fromInt64(std::int64_t value);
    static SoftFloat80 fromUint64(std::uint64_t value);
    float toFloat() const;
    double toDouble() const;
    std::uint64_t wholeToUint64() const;

private:
    Float80Parts parts_;
};

namespace soft_float80_detail {

inline constexpr std::uint64_t kHalf = kFloat80IntegerBit;  // of the word below the significand
inline constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;
inline constexpr std::uint64_t kLow32 = 0xFFFFFFFFU;
inline constexpr int kSpecial = kFloat80SpecialExponent;

constexpr SoftFloat80 make(bool negative, int exponent, std::uint64_t significand) {
    return SoftFloat80::fromParts({negative, static_cast<std::uint16_t>(exponent), significand});
}

// The unit's answer to an invalid operation ("real indefinite").
inline constexpr SoftFloat80 kDefaultNan = make(true, kSpecial, kHalf | kQuietBit);

// A normal encoding: exponent 1..0x7FFE with the integer bit set. Both
// operands normal is the case every operation handles inline.
constexpr bool isNormal(Float80Parts p) {
    return static_cast<unsigned>(p.exponent - 1) < kSpecial - 1U && (p.significand & kHalf) != 0;
}

// An encoding the unit refuses as an operand: an unnormal (exponent
// 1..0x7FFE without the integer bit) or a pseudo-infinity or pseudo-NaN
// (exponent 0x7FFF without it).
constexpr bool isUnsupported(Float80Parts p) {
    return p.exponent != 0 && (p.significand & kHalf) == 0;
}

struct Wide {
    std::uint64_t high;
    std::uint64_t low;
};

// The full 128-bit product of two 64-bit numbers from 32-bit pieces.
constexpr Wide multiplyWide(std::uint64_t a, std::uint64_t b) {
    const std::uint64_t a1 = a >> 32, a0 = a & kLow32;
    const std::uint64_t b1 = b >> 32, b0 = b & kLow32;
    const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    const std::uint64_t middle = (p00 >> 32) + (p01 & kLow32) + (p10 & kLow32);
    return {p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32), (middle << 32) | (p00 & kLow32)};
}

// (high:low) / divisor for a divisor with its top bit set and high <
// divisor: a two-digit long division in base 2^32 (Knuth's algorithm D),
// each digit estimated from the divisor's top half and corrected at most
// twice.
constexpr std::uint64_t divideWide(std::uint64_t high, std::uint64_t low, std::uint64_t divisor,
                                   std::uint64_t& remainder) {
    constexpr std::uint64_t kBase = std::uint64_t{1} << 32;
    const std::uint64_t d1 = divisor >> 32, d0 = divisor & kLow32;
    const std::uint64_t l1 = low >> 32, l0 = low & kLow32;

    std::uint64_t q1 = high / d1;
    std::uint64_t r = high - q1 * d1;
    while (q1 >= kBase || q1 * d0 > ((r << 32) | l1)) {
        --q1;
        r += d1;
        if (r >= kBase) break;
    }
    const std::uint64_t middle = (high << 32) + l1 - q1 * divisor;

    std::uint64_t q0 = middle / d1;
    r = middle - q0 * d1;
    while (q0 >= kBase || q0 * d0 > ((r << 32) | l0)) {
        --q0;
        r += d1;
        if (r >= kBase) break;
    }
    remainder = (middle << 32) + l0 - q0 * divisor;
    return (q1 << 32) | q0;
}

SoftFloat80 roundOutOfRange(bool negative, int exponent, std::uint64_t significand,
                            std::uint64_t below);

// The value significand.below * 2^(exponent - bias - 63), significand with
// its top bit set and exponent biased (any int), rounded to nearest even:
// "below" holds the bits under the significand, its top bit the half.
inline SoftFloat80 roundAndPack(bool negative, int exponent, std::uint64_t significand,
                                std::uint64_t below) {
    if (static_cast<unsigned>(exponent - 1) < kSpecial - 1U) [[likely]] {
        const bool up = below > kHalf || (below == kHalf && (significand & 1) != 0);
        significand += up;
        if (significand == 0) [[unlikely]] {
            // The carry out of the significand; at the top exponent this
            // yields exactly the encoding of infinity.
            significand = kHalf;
            ++exponent;
        }
        return make(negative, exponent, significand);
    }
    return roundOutOfRange(negative, exponent, significand, below);
}

// Sum of two finite non-zero values given as (sign, exponent, normalised
// significand); exponents may lie below 1 for denormal operands.
inline SoftFloat80 addFinite(bool aNegative, int aExponent, std::uint64_t a, bool bNegative,
                             int bExponent, std::uint64_t b) {
    if (aExponent < bExponent || (aExponent == bExponent && a < b)) {
        std::swap(aNegative, bNegative);
        std::swap(aExponent, bExponent);
        std::swap(a, b);
    }
    // b aligned under a in 128 bits, what falls off kept as a sticky bit.
    const unsigned distance = static_cast<unsigned>(aExponent - bExponent);
    std::uint64_t bHigh = 0, bLow = 0;
    if (distance == 0) {
        bHigh = b;
    } else if (distance < 64) {
        bHigh = b >> distance;
        bLow = b << (64 - distance);
    } else if (distance == 64) {
        bLow = b;
    } else if (distance < 128) {
        bLow = (b >> (distance - 64)) | ((b << (128 - distance)) != 0);
    } else {
        bLow = 1;
    }

    if (aNegative == bNegative) {
        std::uint64_t high = a + bHigh;
        std::uint64_t low = bLow;
        if (high < a) {
            low = (low >> 1) | (high << 63) | (low & 1);
            high = (high >> 1) | kHalf;
            ++aExponent;
        }
        return roundAndPack(aNegative, aExponent, high, low);
    }

    std::uint64_t low = std::uint64_t{0} - bLow;
    std::uint64_t high = a - bHigh - (bLow != 0);
    if (high == 0) {
        if (low == 0) return SoftFloat80();  // exact cancellation gives +0
        high = low;
        low = 0;
        aExponent -= 64;
    }
    const int shift = std::countl_zero(high);
    if (shift != 0) {
        high = (high << shift) | (low >> (64 - shift));
        low <<= shift;
        aExponent -= shift;
    }
    return roundAndPack(aNegative, aExponent, high, low);
}

inline SoftFloat80 multiplyFinite(bool negative, int aExponent, std::uint64_t a, int bExponent,
                                  std::uint64_t b) {
    Wide product = multiplyWide(a, b);
    int exponent = aExponent + bExponent - kFloat80ExponentBias + 1;
    if ((product.high & kHalf) == 0) {
        product.high = (product.high << 1) | (product.low >> 63);
        product.low <<= 1;
        --exponent;
    }
    return roundAndPack(negative, exponent, product.high, product.low);
}

inline SoftFloat80 divideFinite(bool negative, int aExponent, std::uint64_t a, int bExponent,
                                std::uint64_t b) {
    int exponent = aExponent - bExponent + kFloat80ExponentBias;
    std::uint64_t high = a, low = 0;
    if (a >= b) {
        high = a >> 1;
        low = a << 63;
    } else {
        --exponent;
    }
    std::uint64_t remainder = 0;
    const std::uint64_t quotient = divideWide(high, low, b, remainder);
    // Only the remainder's place against half the divisor matters below.
    std::uint64_t below = 0;
    if (remainder != 0) {
        const std::uint64_t rest = b - remainder;
        below = remainder < rest ? kHalf >> 1 : remainder == rest ? kHalf : kHalf | (kHalf >> 1);
    }
    return roundAndPack(negative, exponent, quotient, below);
}

SoftFloat80 addSpecial(Float80Parts a, Float80Parts b, bool bNegative);
SoftFloat80 multiplySpecial(Float80Parts a, Float80Parts b);
SoftFloat80 divideSpecial(Float80Parts a, Float80Parts b);
SoftFloat80 scaleSpecial(Float80Parts a, int n);

inline SoftFloat80 add(Float80Parts a, Float80Parts b, bool bNegative) {
    if (isNormal(a) && isNormal(b)) [[likely]] {
        return addFinite(a.negative, a.exponent, a.significand, bNegative, b.exponent,
                         b.significand);
    }
    return addSpecial(a, b, bNegative);
}

enum class Order { less, equal, greater, unordered };

// Comparison by value: exponent 0 reads as exponent 1 (denormals and
// pseudo-denormals alike), both zeros are equal, and a not-a-number or an
// unsupported encoding is unordered with everything.
constexpr Order compare(Float80Parts a, Float80Parts b) {
    const auto unordered = [](Float80Parts p) {
        return isUnsupported(p) || (p.exponent == kSpecial && p.significand != kHalf);
    };
    if (unordered(a) || unordered(b)) return Order::unordered;
    const bool aZero = a.exponent == 0 && a.significand == 0;
    const bool bZero = b.exponent == 0 && b.significand == 0;
    if (aZero && bZero) return Order::equal;
    if (a.negative != b.negative) return a.negative ? Order::less : Order::greater;
    const unsigned aExponent = a.exponent == 0 ? 1U : a.exponent;
    const unsigned bExponent = b.exponent == 0 ? 1U : b.exponent;
    if (aExponent == bExponent && a.significand == b.significand) return Order::equal;
    const bool smaller =
        aExponent < bExponent || (aExponent == bExponent && a.significand < b.significand);
    return smaller != a.negative ? Order::less : Order::greater;
}

}  // namespace soft_float80_detail

inline SoftFloat80 operator+(SoftFloat80 a, SoftFloat80 b) {
    return soft_float80_detail::add(a.parts(), b.parts(), b.parts().negative);
}

inline SoftFloat80 operator-(SoftFloat80 a, SoftFloat80 b) {
    return soft_float80_detail::add(a.parts(), b.parts(), !b.parts().negative);
}

inline SoftFloat80 operator*(SoftFloat80 a, SoftFloat80 b) {
    const Float80Parts x = a.parts(), y = b.parts();
    if (soft_float80_detail::isNormal(x) && soft_float80_detail::isNormal(y)) [[likely]] {
        return soft_float80_detail::multiplyFinite(x.negative != y.negative, x.exponent,
                                                   x.significand, y.exponent, y.significand);
    }
    return soft_float80_detail::multiplySpecial(x, y);
}

inline SoftFloat80 operator/(SoftFloat80 a, SoftFloat80 b) {
    const Float80Parts x = a.parts(), y = b.parts();
    if (soft_float80_detail::isNormal(x) && soft_float80_detail::isNormal(y)) [[likely]] {
        return soft_float80_detail::divideFinite(x.negative != y.negative, x.exponent,
                                                 x.significand, y.exponent, y.significand);
    }
    return soft_float80_detail::divideSpecial(x, y);
}

constexpr SoftFloat80 operator-(SoftFloat80 a) {
    Float80Parts parts = a.parts();
    parts.negative = !parts.negative;
    return SoftFloat80::fromParts(parts);
}

constexpr SoftFloat80 abs(SoftFloat80 a) {
    Float80Parts parts = a.parts();
    parts.negative = false;
    return SoftFloat80::fromParts(parts);
}

SoftFloat80 squareRoot(SoftFloat80 a);

// Every finite value scaled by 2^16 or more overflows and by 2^-16 or less
// underflows to zero, so a larger power gives the same result clamped there,
// and the exponent sums below stay far from int's limits.
inline constexpr int kScalePowerLimit = 1 << 16;

inline SoftFloat80 scaleByPowerOfTwo(SoftFloat80 a, int n) {
    n = std::clamp(n, -kScalePowerLimit, kScalePowerLimit);
    const Float80Parts x = a.parts();
    if (soft_float80_detail::isNormal(x)) [[likely]] {
        return soft_float80_detail::roundAndPack(x.negative, x.exponent + n, x.significand, 0);
    }
    return soft_float80_detail::scaleSpecial(x, n);
}

constexpr bool operator==(SoftFloat80 a, SoftFloat80 b) {
    return soft_float80_detail::compare(a.parts(), b.parts()) == soft_float80_detail::Order::equal;
}
constexpr bool operator!=(SoftFloat80 a, SoftFloat80 b) { return !(a == b); }
constexpr bool operator<(SoftFloat80 a, SoftFloat80 b) {
    return soft_float80_detail::compare(a.parts(), b.parts()) == soft_float80_detail::Order::less;
}
constexpr bool operator>(SoftFloat80 a, SoftFloat80 b) { return b < a; }
constexpr bool operator<=(SoftFloat80 a, SoftFloat80 b) {
    const auto order = soft_float80_detail::compare(a.parts(), b.parts());
    return order == soft_float80_detail::Order::less || order == soft_float80_detail::Order::equal;
}
constexpr bool operator>=(SoftFloat80 a, SoftFloat80 b) { return b <= a; }

// Classification by value, as the unit's comparisons see it: an unsupported
// encoding is unordered like a not-a-number.
constexpr bool isNan(SoftFloat80 a) {
    const Float80Parts p = a.parts();
    return soft_float80_detail::isUnsupported(p) ||
           (p.exponent == kFloat80SpecialExponent && p.significand != kFloat80IntegerBit);
}
constexpr bool isInf(SoftFloat80 a) {
    const Float80Parts p = a.parts();
    return p.exponent == kFloat80SpecialExponent && p.significand == kFloat80IntegerBit;
}
constexpr bool isFinite(SoftFloat80 a) {
    const Float80Parts p = a.parts();
    return p.exponent != kFloat80SpecialExponent && !soft_float80_detail::isUnsupported(p);
}
constexpr bool isZero(SoftFloat80 a) {
    const Float80Parts p = a.parts();
    return p.exponent == 0 && p.significand == 0;
}
constexpr bool signBit(SoftFloat80 a) { return a.parts().negative; }

}  // namespace zemlix::calc
