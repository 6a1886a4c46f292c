// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Rounding exact decimal digits to the precision of a number text, half away
// from zero as the formatter's written method does with its 18 digits.
#pragma once

#include <string>

#include "exact_digits.h"

namespace zemlix::checks {

// |v| ≈ 0.digits × 10^exponent, digits without trailing zeros.
struct RoundedDigits {
    std::string digits;
    int exponent = 0;
    friend bool operator==(const RoundedDigits&, const RoundedDigits&) = default;
};

// The exact value rounded to `precision` (2 … 18) significant digits: up
// when the digit after the last kept one is 5 or more; a carry out of the
// first digit gives the digit 1 and one more in the exponent.
RoundedDigits roundHalfAwayFromZero(const ExactDigits& exact, int precision);

// Whether the value lies within one unit of its 18th significant digit of a
// point halfway between two neighbours at `precision` digits. Only there may
// the written method, which rounds through 18 digits, land on the other
// neighbour.
bool nearHalfway(const ExactDigits& exact, int precision);

}  // namespace zemlix::checks
