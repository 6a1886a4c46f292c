// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The extended value on the x87 unit itself: a thin wrapper of long double,
// where that is the 80-bit extended type. Each operation is the unit's own
// instruction at 64-bit precision with rounding to nearest; the traps are
// masked, so invalid operations give the unit's default not-a-number and the
// caller decides about traps from operands and result.
//
// Only this header may hold a long double: everything else in the
// calculators works through Float80 (float80.h), which is this type or the
// portable SoftFloat80.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

#include "bit_cast.h"
#include "float80_parts.h"

namespace zemlix::calc {

static_assert(std::numeric_limits<long double>::digits == 64,
              "X87Float80 needs long double to be the x87 80-bit extended type");

class X87Float80 {
public:
    constexpr X87Float80() = default;

    // The x87 unit keeps the 64-bit significand in the first eight bytes and
    // sign and exponent in the next two, both little-endian; the rest of the
    // long double is padding.
    static constexpr X87Float80 fromParts(Float80Parts parts) {
        Bytes bytes{};
        for (std::size_t i = 0; i < 8; ++i) {
            bytes[i] = static_cast<unsigned char>(parts.significand >> (8 * i));
        }
        const auto signAndExponent = static_cast<std::uint16_t>(
            (parts.negative ? 0x8000U : 0U) | (parts.exponent & kFloat80SpecialExponent));
        bytes[8] = static_cast<unsigned char>(signAndExponent);
        bytes[9] = static_cast<unsigned char>(signAndExponent >> 8);
        return X87Float80(bitCast<long double>(bytes));
    }

    Float80Parts parts() const {
        const auto bytes = bitCast<Bytes>(value_);
        std::uint64_t significand = 0;
        for (std::size_t i = 0; i < 8; ++i) {
            significand |= std::uint64_t{bytes[i]} << (8 * i);
        }
        const auto signAndExponent = static_cast<std::uint16_t>(bytes[8] | (bytes[9] << 8));
        return {(signAndExponent & 0x8000U) != 0,
                static_cast<std::uint16_t>(signAndExponent & kFloat80SpecialExponent), significand};
    }

    // The hardware path's own way in and out, for checks on x86 against what
    // the compiler, the C library and the unit's instructions make of a long
    // double.
    static constexpr X87Float80 fromLongDouble(long double value) { return X87Float80(value); }
    constexpr long double longDouble() const { return value_; }

    static X87Float80 fromFloat(float value) { return X87Float80(value); }
    static X87Float80 fromDouble(double value) { return X87Float80(value); }
    static X87Float80 fromInt64(std::int64_t value) {
        return X87Float80(static_cast<long double>(value));
    }
    static X87Float80 fromUint64(std::uint64_t value) {
        return X87Float80(static_cast<long double>(value));
    }

    float toFloat() const { return static_cast<float>(value_); }
    double toDouble() const { return static_cast<double>(value_); }
    std::uint64_t wholeToUint64() const { return static_cast<std::uint64_t>(value_); }

    friend X87Float80 operator+(X87Float80 a, X87Float80 b) {
        return X87Float80(a.value_ + b.value_);
    }
    friend X87Float80 operator-(X87Float80 a, X87Float80 b) {
        return X87Float80(a.value_ - b.value_);
    }
    friend X87Float80 operator*(X87Float80 a, X87Float80 b) {
        return X87Float80(a.value_ * b.value_);
    }
    friend X87Float80 operator/(X87Float80 a, X87Float80 b) {
        return X87Float80(a.value_ / b.value_);
    }
    friend X87Float80 operator-(X87Float80 a) { return X87Float80(-a.value_); }
    friend X87Float80 abs(X87Float80 a) { return X87Float80(std::fabs(a.value_)); }
    friend X87Float80 squareRoot(X87Float80 a) { return X87Float80(std::sqrt(a.value_)); }
    friend X87Float80 scaleByPowerOfTwo(X87Float80 a, int n) {
        return X87Float80(std::scalbn(a.value_, n));
    }

    friend bool operator==(X87Float80 a, X87Float80 b) { return a.value_ == b.value_; }
    friend bool operator!=(X87Float80 a, X87Float80 b) { return a.value_ != b.value_; }
    friend bool operator<(X87Float80 a, X87Float80 b) { return a.value_ < b.value_; }
    friend bool operator<=(X87Float80 a, X87Float80 b) { return a.value_ <= b.value_; }
    friend bool operator>(X87Float80 a, X87Float80 b) { return a.value_ > b.value_; }
    friend bool operator>=(X87Float80 a, X87Float80 b) { return a.value_ >= b.value_; }

    friend bool isNan(X87Float80 a) { return std::isnan(a.value_); }
    friend bool isInf(X87Float80 a) { return std::isinf(a.value_); }
    friend bool isFinite(X87Float80 a) { return std::isfinite(a.value_); }
    friend bool isZero(X87Float80 a) { return a.value_ == 0.0L; }
    friend bool signBit(X87Float80 a) { return std::signbit(a.value_); }

private:
    using Bytes = std::array<unsigned char, sizeof(long double)>;

    constexpr explicit X87Float80(long double value) : value_(value) {}

    long double value_ = 0.0L;
};

}  // namespace zemlix::calc
