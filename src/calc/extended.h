// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Arithmetic as the calculators do it on the x87 unit: every expression in
// the 80-bit extended type, rounding to nearest, and the three traps of the
// calculators' control word (invalid operation, division by zero, overflow)
// turned into exceptions. Underflow, denormal operands and inexact results
// pass silently. Quiet not-a-numbers flow through without a trap.
//
// The traps are detected from the operands and the result of each operation,
// never from the hardware status or a signal handler, so they do not depend
// on compiler flags or on anything else running in the process.
#pragma once

#include <cmath>
#include <limits>

#include "float80.h"

namespace zemlix::calc {

static_assert(std::numeric_limits<float>::is_iec559 && std::numeric_limits<double>::is_iec559);

class Extended {
public:
    constexpr Extended(Float80 value) : value_(value) {}            // NOLINT: no rounding
    Extended(double value) : value_(Float80::fromDouble(value)) {}  // NOLINT: widening is exact
    Extended(float value) : value_(Float80::fromFloat(value)) {}    // NOLINT: widening is exact

    constexpr Float80 value() const { return value_; }

private:
    Float80 value_;
};

namespace detail {

// The traps, raised out of line so that the arithmetic itself stays inline:
// an extended value passed to a function goes through memory.
[[noreturn]] void raiseInvalidOp();
[[noreturn]] void raiseZeroDivide();
[[noreturn]] void raiseOverflow();

// Applies the traps of an add, subtract or multiply to its result.
inline Extended checked(Float80 a, Float80 b, Float80 result) {
    if (isNan(result) && !isNan(a) && !isNan(b)) {
        raiseInvalidOp();  // inf - inf, 0 * inf
    }
    if (isInf(result) && isFinite(a) && isFinite(b)) {
        raiseOverflow();
    }
    return result;
}

}  // namespace detail

// Each operation is one extended operation rounded to nearest, with the
// traps applied. They live outside the class so that Single operands convert
// to Extended on both sides.
inline Extended operator+(Extended a, Extended b) {
    return detail::checked(a.value(), b.value(), a.value() + b.value());
}

inline Extended operator-(Extended a, Extended b) {
    return detail::checked(a.value(), b.value(), a.value() - b.value());
}

inline Extended operator*(Extended a, Extended b) {
    return detail::checked(a.value(), b.value(), a.value() * b.value());
}

inline Extended operator/(Extended a, Extended b) {
    const Float80 x = a.value();
    const Float80 y = b.value();
    if (isZero(y) && isFinite(x)) {
        // A quiet not-a-number divides silently; 0/0 is invalid, any other
        // finite dividend is a division by zero. An infinity over zero stays
        // an infinity without a trap.
        if (isZero(x)) {
            detail::raiseInvalidOp();
        }
        detail::raiseZeroDivide();
    }
    return detail::checked(x, y, x / y);
}

// A value rounded once to single precision. A finite value beyond the single
// range raises EOverflow; a too small one becomes a denormal or zero.
inline float storeSingle(Extended value) {
    const float stored = value.value().toFloat();
    if (std::isinf(stored) && !isInf(value.value())) {
        detail::raiseOverflow();
    }
    return stored;
}

// A named quantity of a calculation, kept in single precision. Arithmetic on
// it widens it exactly and works in extended precision; there is no single
// precision arithmetic.
class Single {
public:
    explicit Single(Extended value) : value_(storeSingle(value)) {}
    operator Extended() const { return Extended(value_); }  // NOLINT: widening is exact
    float value() const { return value_; }

private:
    float value_;
};

// An argument handed to a runtime function that takes a double, rounded the
// same way (EOverflow beyond the double range).
inline double storeDouble(Extended value) {
    const double stored = value.value().toDouble();
    if (std::isinf(stored) && !isInf(value.value())) {
        detail::raiseOverflow();
    }
    return stored;
}

}  // namespace zemlix::calc
