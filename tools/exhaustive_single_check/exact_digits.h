// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The exact leading decimal digits of a single value, found with whole-number
// arithmetic on its significand and binary exponent only: no floating-point
// operation and nothing of the formatter takes part, so it can judge the
// formatter's digits.
#pragma once

#include <cstdint>

namespace zemlix::checks {

// |v| = 0.d1 d2 … d19 … × 10^exponent, where `digits` holds d1 … d19
// (10^18 <= digits < 10^19), cut off, not rounded, and `inexact` tells
// whether any non-zero digit follows d19.
struct ExactDigits {
    std::uint64_t digits = 0;
    int exponent = 0;
    bool inexact = false;
};

inline constexpr int kExactDigitCount = 19;

// The digits of a finite non-zero single given by its bit pattern (the sign
// bit is ignored).
ExactDigits exactDigits(std::uint32_t bits);

}  // namespace zemlix::checks
