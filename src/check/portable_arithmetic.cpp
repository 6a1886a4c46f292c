// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "portable_arithmetic.h"

#include <cmath>
#include <limits>

namespace zemlix::check {

namespace {

// ln 2 in two parts: the high part has trailing zero bits, so that a whole
// exponent times it is exact.
constexpr double kLn2High = 6.93147180369123816490e-01;
constexpr double kLn2Low = 1.90821492927058770002e-10;
constexpr double kHalfSqrt2 = 0.70710678118654752440;
constexpr double kTenOverLn10 = 4.34294481903251827651;

// ln x for a finite x > 0: x = m·2^e with m in [√½, √2), then
// ln m = 2·atanh(s) with s = (m − 1)/(m + 1), |s| ≤ 0.1716, whose odd
// series has fallen below 1e-17 of its sum after twelve terms.
double naturalLog(double x) {
    int exponent = 0;
    double m = std::frexp(x, &exponent);  // exact: it only splits the bits
    if (m < kHalfSqrt2) {
        m *= 2.0;
        --exponent;
    }
    const double s = (m - 1.0) / (m + 1.0);
    const double s2 = s * s;
    double series = 1.0 / 23.0;
    for (int k = 10; k >= 0; --k) {
        series = series * s2 + 1.0 / (2.0 * k + 1.0);
    }
    const double e = exponent;
    return e * kLn2High + (e * kLn2Low + 2.0 * s * series);
}

}  // namespace

Complex quotient(Complex a, Complex b) {
    const double c = b.real();
    const double d = b.imag();
    if (std::abs(c) >= std::abs(d)) {
        const double r = d / c;
        const double denominator = c + d * r;
        return {(a.real() + a.imag() * r) / denominator, (a.imag() - a.real() * r) / denominator};
    }
    const double r = c / d;
    const double denominator = c * r + d;
    return {(a.real() * r + a.imag()) / denominator, (a.imag() * r - a.real()) / denominator};
}

double magnitude(Complex z) {
    const double x = std::abs(z.real());
    const double y = std::abs(z.imag());
    if (std::isinf(x) || std::isinf(y)) {
        return std::numeric_limits<double>::infinity();
    }
    const double larger = x > y ? x : y;
    const double smaller = x > y ? y : x;
    if (larger == 0.0 || std::isnan(larger) || std::isnan(smaller)) {
        return larger + smaller;
    }
    const double ratio = smaller / larger;
    return larger * std::sqrt(1.0 + ratio * ratio);
}

double squaredMagnitude(Complex z) { return z.real() * z.real() + z.imag() * z.imag(); }

double decibels(double powerRatio) {
    if (std::isnan(powerRatio) || powerRatio < 0.0) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    if (powerRatio == 0.0) {
        return -std::numeric_limits<double>::infinity();
    }
    if (std::isinf(powerRatio)) {
        return powerRatio;
    }
    return kTenOverLn10 * naturalLog(powerRatio);
}

double interpolate(double from, double to, double t) {
    if (t >= 1.0) {
        return to;
    }
    // to − from may round up, and the sum with it overshoot `to`.
    const double point = from + (to - from) * t;
    return from <= to && point > to ? to : point;
}

}  // namespace zemlix::check
