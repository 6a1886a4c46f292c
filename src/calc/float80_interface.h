// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The one interface of the extended value that the calculators and their
// tests are written against. X87Float80 and SoftFloat80 both offer it, so
// either can be Float80; float80.h checks the one it chooses, and a build for
// x86 compiles both.
#pragma once

#include <concepts>
#include <cstdint>

#include "float80_parts.h"

namespace zemlix::calc {

template <typename T>
concept Float80Interface = std::default_initializable<T> && std::copyable<T> &&
    requires(T a, T b, Float80Parts parts, float f, double d, std::int64_t i, std::uint64_t u,
             int n) {
    // Encodings, and the conversions the number texts and the C library
    // functions need.
    { T::fromParts(parts) } -> std::same_as<T>;
    { a.parts() } -> std::same_as<Float80Parts>;
    { T::fromFloat(f) } -> std::same_as<T>;
    { T::fromDouble(d) } -> std::same_as<T>;
    { T::fromInt64(i) } -> std::same_as<T>;
    { T::fromUint64(u) } -> std::same_as<T>;
    { a.toFloat() } -> std::same_as<float>;
    { a.toDouble() } -> std::same_as<double>;
    { a.wholeToUint64() } -> std::same_as<std::uint64_t>;

    // Arithmetic, each operation rounded once as the x87 unit rounds it.
    { a + b } -> std::same_as<T>;
    { a - b } -> std::same_as<T>;
    { a* b } -> std::same_as<T>;
    { a / b } -> std::same_as<T>;
    { -a } -> std::same_as<T>;
    { abs(a) } -> std::same_as<T>;
    { squareRoot(a) } -> std::same_as<T>;
    { scaleByPowerOfTwo(a, n) } -> std::same_as<T>;

    // Comparison and classification by value.
    { a == b } -> std::same_as<bool>;
    { a != b } -> std::same_as<bool>;
    { a < b } -> std::same_as<bool>;
    { a <= b } -> std::same_as<bool>;
    { a > b } -> std::same_as<bool>;
    { a >= b } -> std::same_as<bool>;
    { isNan(a) } -> std::same_as<bool>;
    { isInf(a) } -> std::same_as<bool>;
    { isFinite(a) } -> std::same_as<bool>;
    { isZero(a) } -> std::same_as<bool>;
    { signBit(a) } -> std::same_as<bool>;
};

}  // namespace zemlix::calc
