// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The run-time library's square root and power, with its math-error report.
// Both take double arguments and return an extended value. When they detect
// an error they fill a report; the default handling accepts an underflow
// (result 0) silently, and for a domain error or an overflow shows the text
// "<name>: <KIND> error" through the display that the program installs, then
// returns the report's result.
#pragma once

#include <functional>
#include <string_view>

namespace zemlix::calc {

// Shows the text of a math-error report and returns when the user has
// closed it. The program installs one (a message box, a line on stderr).
using MathErrorDisplay = std::function<void(std::string_view text)>;

// Installs the display and returns the one it replaces. The initial display
// writes nothing: without a program around it there is nobody to tell.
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
long double runtimeSqrt(double x);

// x to the power y for the calls the calculators make: the square of an
// input (y = 2), with the overflow report past about 1.34e154, and whole
// powers such as 10^6, exact whenever the result fits in 64 bits.
long double runtimePow(double x, double y);

}  // namespace zemlix::calc
