// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Scaling by a power of ten in extended arithmetic, shared by reading and
// writing number text so that both round the same way.
#pragma once

#include <array>
#include <cstdlib>

namespace zemlix::calc {

// The exponents that scalePowerOfTen handles; beyond them reading gives 0.
inline constexpr int kMaxScaleExponent = 5119;

namespace detail {

// The compiler rounds each decimal literal to the nearest extended value, so
// 10^0 … 10^27 are exact and the others are the nearest extended values.

// 10^r, r = 0 … 31.
inline constexpr std::array<long double, 32> kSmall = {
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,  1e10L,
    1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L,
    1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L, 1e28L, 1e29L, 1e30L, 1e31L};

// 10^(32·b), b = 1 … 15 (index 0 unused).
inline constexpr std::array<long double, 16> kMedium = {
    1.0L,   1e32L,  1e64L,  1e96L,  1e128L, 1e160L, 1e192L, 1e224L,
    1e256L, 1e288L, 1e320L, 1e352L, 1e384L, 1e416L, 1e448L, 1e480L};

// 10^(512·c), c = 1 … 9 (index 0 unused).
inline constexpr std::array<long double, 10> kLarge = {1.0L,    1e512L,  1e1024L, 1e1536L, 1e2048L,
                                                       1e2560L, 1e3072L, 1e3584L, 1e4096L, 1e4608L};

}  // namespace detail

// value × 10^n for 0 < n ≤ 5119, value ÷ 10^-n for -5119 ≤ n < 0, value for
// n = 0. |n| = 512·c + 32·b + r is applied in three steps, 10^r, 10^(32·b)
// and 10^(512·c), each one extended operation rounded to nearest with the
// constants rounded to nearest extended.
// Inline: an extended argument passed to a function goes through memory,
// which costs more than the scaling itself.
inline long double scalePowerOfTen(long double value, int n) {
    if (n == 0) {
        return value;
    }
    const int magnitude = std::abs(n);
    const int r = magnitude % 32;
    const int b = (magnitude / 32) % 16;
    const int c = magnitude / 512;
    if (n > 0) {
        value *= detail::kSmall[r];
        if (b > 0) value *= detail::kMedium[b];
        if (c > 0) value *= detail::kLarge[c];
    } else {
        value /= detail::kSmall[r];
        if (b > 0) value /= detail::kMedium[b];
        if (c > 0) value /= detail::kLarge[c];
    }
    return value;
}

}  // namespace zemlix::calc
