// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "nagaoka.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zemlix::check {

namespace {

constexpr double kMu0 = 4.0 * std::numbers::pi * 1e-7;  // H/m

// Below this k′ (a winding 10⁴ times shorter than wide) the bracket loses
// more digits to the cancellation in 𝐄 − k than the two-term expansion
// (3/2)·ln(4/k′) − 3/4 of bracket/k′² is off (about 0.6·k′², 6e-9).
constexpr double kShortCoilModulus = 1e-4;

// The bracket (k′²/k²)(𝐊 − 𝐄) + 𝐄 − k divided by k′², by the
// arithmetic-geometric mean of 1 and k′: 𝐊 = π/(2·AGM), and with
// c₀ = k, c_{n+1} = c_n²/(4·a_{n+1}) (free of cancellation),
// 𝐊 − 𝐄 = 𝐊·Σ 2^(n−1)·c_n². The sum is kept divided by k², which is
// what the bracket needs and does not underflow for long coils.
double bracketOverComplementSquared(double k, double kPrime) {
    if (kPrime < kShortCoilModulus) {
        return 1.5 * std::log(4.0 / kPrime) - 0.75;
    }
    double a = 1.0;
    double b = kPrime;
    double cOverK = 1.0;
    double sumOverKSquared = 0.5;  // the n = 0 term, c₀²/(2k²)
    double weight = 0.5;
    // The AGM converges quadratically: a handful of steps reach double
    // precision; the cap only guards against a non-converging input.
    for (int i = 0; i < 20 && a - b > 1e-17 * a; ++i) {
        const double next = 0.5 * (a + b);
        b = std::sqrt(a * b);
        a = next;
        cOverK = k * cOverK * cOverK / (4.0 * a);
        weight *= 2.0;
        sumOverKSquared += weight * cOverK * cOverK;
    }
    const double bigK = std::numbers::pi / (2.0 * a);
    const double bigE = bigK * (1.0 - k * k * sumOverKSquared);
    return bigK * sumOverKSquared + (bigE - k) / (kPrime * kPrime);
}

}  // namespace

double nagaokaHenriesPerTurnSquared(double diameterMm, double lengthMm) {
    // The moduli from the proportions alone, scaled so that the diagonal
    // neither overflows nor underflows.
    const double larger = std::max(diameterMm, lengthMm);
    const double diagonal = std::hypot(diameterMm / larger, lengthMm / larger);
    const double k = diameterMm / larger / diagonal;
    const double kPrime = lengthMm / larger / diagonal;
    // μ0·π·(D/2)²·K/ℓ with K = 4/(3π)·(bracket/k′²)·k′ and k′/ℓ = k/D:
    // μ0/3·D·k·(bracket/k′²), a product of factors that each stay finite.
    return kMu0 / 3.0 * (diameterMm * 1e-3) * k * bracketOverComplementSquared(k, kPrime);
}

}  // namespace zemlix::check
