// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exact_rounding.h"

#include <cstdint>

namespace zemlix::checks {

namespace {

// One unit of the 18th digit, counted in units of the 19th.
constexpr std::uint64_t kUnitOf18thDigit = 10;

std::uint64_t tenTo(int power) {
    std::uint64_t result = 1;
    for (int i = 0; i < power; ++i) {
        result *= 10;
    }
    return result;
}

}  // namespace

RoundedDigits roundHalfAwayFromZero(const ExactDigits& exact, int precision) {
    const std::uint64_t dropped = tenTo(kExactDigitCount - precision);
    std::uint64_t kept = exact.digits / dropped;
    RoundedDigits result{{}, exact.exponent};
    if (exact.digits % dropped >= dropped / 2) {
        ++kept;
        if (kept == tenTo(precision)) {
            kept /= 10;
            ++result.exponent;
        }
    }
    while (kept % 10 == 0) {
        kept /= 10;
    }
    result.digits = std::to_string(kept);
    return result;
}

bool nearHalfway(const ExactDigits& exact, int precision) {
    const std::uint64_t dropped = tenTo(kExactDigitCount - precision);
    const std::uint64_t rest = exact.digits % dropped;  // the true rest is below rest + 1
    const std::uint64_t half = dropped / 2;
    return rest + 1 + kUnitOf18thDigit > half && rest <= half + kUnitOf18thDigit;
}

}  // namespace zemlix::checks
