// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Brent's method: the root of a function inside a bracket where it changes
// sign, with inverse quadratic interpolation, secant steps and bisection as
// the safeguard, so it never leaves the bracket and never stalls.
#pragma once

#include <functional>

namespace zemlix::check {

// A root of `f` between `a` and `b`, where f(a) and f(b) have opposite signs
// (or one is zero), to within `relativeTolerance` of the root's magnitude.
double brentRoot(const std::function<double(double)>& f, double a, double b,
                 double relativeTolerance);

}  // namespace zemlix::check
