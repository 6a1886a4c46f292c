// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Extended values in the tests' tables: written as their fields (sign,
// biased exponent, significand in hex) or as doubles, never as long double
// literals, so that a table means the same on every processor. Failures
// print the fields.
#pragma once

#include <cstdint>
#include <ios>
#include <limits>
#include <ostream>

#include "float80.h"
#include "float80_parts.h"

namespace zemlix::calc {

inline void PrintTo(const Float80Parts& parts, std::ostream* out) {
    const std::ios_base::fmtflags flags = out->flags();
    *out << '{' << (parts.negative ? '-' : '+') << " 0x" << std::hex << parts.exponent << " 0x"
         << parts.significand << '}';
    out->flags(flags);
}

inline void PrintTo(const Float80& value, std::ostream* out) { PrintTo(value.parts(), out); }

inline Float80 float80(bool negative, std::uint16_t exponent, std::uint64_t significand) {
    return Float80::fromParts({negative, exponent, significand});
}

inline Float80 float80(double value) { return Float80::fromDouble(value); }

// 2^n for a normal extended power of two.
inline Float80 powerOfTwo(int n) {
    return float80(false, static_cast<std::uint16_t>(kFloat80ExponentBias + n), kFloat80IntegerBit);
}

inline constexpr Float80Parts kLargestFloat80{false, 0x7FFE, 0xFFFFFFFFFFFFFFFF};
inline constexpr Float80Parts kSmallestNormalFloat80{false, 0x0001, kFloat80IntegerBit};
inline constexpr Float80Parts kSmallestDenormalFloat80{false, 0x0000, 1};
inline constexpr Float80Parts kInfinityFloat80{false, kFloat80SpecialExponent, kFloat80IntegerBit};
// The unit's default not-a-number ("real indefinite"); its quiet positive
// counterpart is what a quiet NaN from the C library widens to.
inline constexpr Float80Parts kQuietNanFloat80{false, kFloat80SpecialExponent, 0xC000000000000000};

}  // namespace zemlix::calc
