// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "brent.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zemlix::check {

double brentRoot(const std::function<double(double)>& f, double a, double b,
                 double relativeTolerance) {
    constexpr double kEpsilon = std::numeric_limits<double>::epsilon();
    // Enough for any bracket of doubles: bisection alone halves it each time.
    constexpr int kMaxSteps = 200;
    double fa = f(a);
    double fb = f(b);
    double c = a;
    double fc = fa;
    double step = b - a;
    double previousStep = step;
    for (int i = 0; i < kMaxSteps && fb != 0.0; ++i) {
        if ((fb > 0.0) == (fc > 0.0)) {
            // b and c must bracket the root.
            c = a;
            fc = fa;
            step = previousStep = b - a;
        }
        if (std::abs(fc) < std::abs(fb)) {
            // b is the best estimate so far.
            a = b;
            b = c;
            c = a;
            fa = fb;
            fb = fc;
            fc = fa;
        }
        const double tolerance =
            2.0 * kEpsilon * std::abs(b) + 0.5 * relativeTolerance * std::abs(b);
        const double half = 0.5 * (c - b);
        if (std::abs(half) <= tolerance) {
            break;
        }
        if (std::abs(previousStep) >= tolerance && std::abs(fa) > std::abs(fb)) {
            // Interpolation: secant with two points, inverse quadratic with three.
            double p;
            double q;
            const double s = fb / fa;
            if (a == c) {
                p = 2.0 * half * s;
                q = 1.0 - s;
            } else {
                const double qa = fa / fc;
                const double r = fb / fc;
                p = s * (2.0 * half * qa * (qa - r) - (b - a) * (r - 1.0));
                q = (qa - 1.0) * (r - 1.0) * (s - 1.0);
            }
            if (p > 0.0) {
                q = -q;
            } else {
                p = -p;
            }
            // Accepted only when it stays well inside the bracket and shrinks
            // faster than bisection would.
            if (2.0 * p <
                std::min(3.0 * half * q - std::abs(tolerance * q), std::abs(previousStep * q))) {
                previousStep = step;
                step = p / q;
            } else {
                step = half;
                previousStep = step;
            }
        } else {
            step = half;
            previousStep = step;
        }
        a = b;
        fa = fb;
        b += std::abs(step) > tolerance ? step : (half > 0.0 ? tolerance : -tolerance);
        fb = f(b);
    }
    return b;
}

}  // namespace zemlix::check
