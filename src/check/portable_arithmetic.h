// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Complex quotients, magnitudes and logarithms made of +, −, ×, ÷ and √
// alone, which IEEE 754 rounds alike on every processor. The C and C++
// libraries of the native and the WebAssembly builds differ in the last bit
// of their own (complex division, std::abs, std::norm, log10, std::lerp),
// and the files that the check writes must be the same bytes whichever
// front end writes them.
#pragma once

#include <complex>

namespace zemlix::check {

using Complex = std::complex<double>;

// a / b by Smith's method, which keeps the intermediate values in range.
Complex quotient(Complex a, Complex b);

// |z|, scaled by its larger part so that neither square overflows.
double magnitude(Complex z);

// |z|² as re² + im².
double squaredMagnitude(Complex z);

// 10·log10 of a power ratio, to within a few units in the last place;
// −∞ for 0, NaN below it.
double decibels(double powerRatio);

// The point at `t` of the way from `from` to `to`: exactly `from` at 0 and
// exactly `to` at 1, never decreasing in t for from ≤ to.
double interpolate(double from, double to, double t);

}  // namespace zemlix::check
