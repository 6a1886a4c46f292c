// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exact_digits.h"

#include <array>
#include <bit>

#include "big_natural.h"

namespace zemlix::checks {

namespace {

constexpr std::uint64_t kLowest19Digits = 1'000'000'000'000'000'000ULL;  // 10^18
constexpr std::uint64_t kTenTo19 = 10'000'000'000'000'000'000ULL;
constexpr std::uint32_t kTenTo9 = 1'000'000'000U;
constexpr int kSignificandBits = 23;
constexpr int kExponentBias = 127 + kSignificandBits;  // value = m · 2^(field - bias)
constexpr int kDenormalExponent = 1 - kExponentBias;
// The largest power of ten needed: 10^19 over the smallest denormal, with
// room for an estimate that comes out one too small.
constexpr int kMaxPower = 66;

// 10^0 … 10^kMaxPower.
const std::array<BigNatural, kMaxPower + 1>& powersOfTen() {
    static const auto table = [] {
        std::array<BigNatural, kMaxPower + 1> powers;
        BigNatural power(1);
        for (auto& entry : powers) {
            entry = power;
            power.multiply(10);
        }
        return powers;
    }();
    return table;
}

// floor(m · 2^e · 10^scale), and whether anything was cut off.
BigNatural scaled(std::uint32_t m, int e, int scale, bool& inexact) {
    inexact = false;
    BigNatural x(m);
    if (scale > 0) {
        x = powersOfTen()[static_cast<std::size_t>(scale)];
        x.multiply(m);
    }
    if (e >= 0) {
        x.shiftLeft(e);
    } else {
        inexact = x.shiftRight(-e);
    }
    for (int left = -scale; left > 0; left -= 9) {
        std::uint32_t divisor = kTenTo9;
        if (left < 9) {
            divisor = 1;
            for (int i = 0; i < left; ++i) {
                divisor *= 10;
            }
        }
        inexact = (x.divide(divisor) != 0) || inexact;
    }
    return x;
}

}  // namespace

ExactDigits exactDigits(std::uint32_t bits) {
    const int field = static_cast<int>((bits >> kSignificandBits) & 0xFFU);
    std::uint32_t m = bits & ((1U << kSignificandBits) - 1);
    int e = kDenormalExponent;
    if (field != 0) {
        m |= 1U << kSignificandBits;
        e = field - kExponentBias;
    }
    // 2^binary <= v < 2^(binary+1); 78913 / 2^18 is log10(2) from below, so
    // the estimate is the true decimal exponent or one less.
    const int binary = std::bit_width(m) - 1 + e;
    ExactDigits result;
    result.exponent = ((binary * 78913) >> 18) + 1;
    for (;;) {
        const BigNatural x = scaled(m, e, kExactDigitCount - result.exponent, result.inexact);
        if (!x.fitsIn64() || x.low64() >= kTenTo19) {
            ++result.exponent;
        } else if (x.low64() < kLowest19Digits) {
            --result.exponent;
        } else {
            result.digits = x.low64();
            return result;
        }
    }
}

}  // namespace zemlix::checks
