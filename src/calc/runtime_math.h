// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The run-time library's square root and power, with its math-error report.
// Both take double arguments and return an extended value. When they detect
// an error they fill a report; the default handling accepts an underflow
// (result 0) silently, and for a domain error or an overflow shows the text
// "<name>: <KIND> error" through the display installed now, then returns the
// report's result. A page's calculation installs its view's showMathError
// for the time it runs.
#pragma once

#include <functional>
#include <string_view>

#include "float80.h"

namespace zemlix::calc {

// Shows the text of a math-error report and returns when the user has
// closed it.
using MathErrorDisplay = std::function<void(std::string_view text)>;

// Installs the display and returns the one it replaces. The initial display
// writes nothing: outside a calculation there is nobody to tell.
MathErrorDisplay setMathErrorDisplay(MathErrorDisplay display);

// Restores the previous display when it goes out of scope.
class ScopedMathErrorDisplay {
public:
    explicit ScopedMathErrorDisplay(MathErrorDisplay display)
        : previous_(setMathErrorDisplay(std::move(display))) {}
    ~ScopedMathErrorDisplay() { setMathErrorDisplay(std::move(previous_)); }
    ScopedMathErrorDisplay(const ScopedMathErrorDisplay&) = delete;
    ScopedMathErrorDisplay& operator=(const ScopedMathErrorDisplay&) = delete;

private:
    MathErrorDisplay previous_;
};

// Square root: ±0 unchanged; a negative argument reports "sqrt: DOMAIN
// error" and gives a quiet not-a-number; otherwise the root at extended
// precision.
Float80 runtimeSqrt(double x);

// The square of a double D overflows the double range from this magnitude
// on, and underflows it up to the other one: the smallest double with
// 2·ln D ≥ 709.78125 and the largest with 2·ln D ≤ -709.78125, ln being the
// run-time logarithm at extended precision (found once by bisection over the
// doubles; a test on x86 checks both against the C library's logl, at them
// and next to them). Exact doubles instead of a logarithm at run time give
// the same decision on every processor.
inline constexpr double kOverflowingSquareBase = 0x1.ffa029b2111a6p+511;  // 1.3398004418995202e154
inline constexpr double kUnderflowingSquareBase =
    0x1.002ff420d5e0dp-512;  // 7.4637981055017156e-155

// x to the power y for the calls the calculators make: the square of an
// input (y = 2), with the overflow report from about 1.3398e154 on and the
// silent underflow to 0 up to about 7.4638e-155, and whole powers up to 64
// such as 10^6, exact whenever the result fits in 64 bits. Any other power
// is only as precise as a double.
Float80 runtimePow(double x, double y);

}  // namespace zemlix::calc
