// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The x87 unit's long double and the fields of its encoding, for the checks
// and benchmarks that set the portable type beside the hardware. Only where
// long double is the x87 80-bit type: significand in bytes 0-7, sign and
// exponent in bytes 8-9 (x86 is little-endian).
#pragma once

#include <cstdint>
#include <cstring>
#include <limits>

#include "float80_parts.h"

namespace zemlix::checks {

static_assert(std::numeric_limits<long double>::digits == 64,
              "the x87 encoding exists only where long double is the x87 type");

inline long double x87Value(calc::Float80Parts parts) {
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &parts.significand, 8);
    const auto signExponent =
        static_cast<std::uint16_t>(parts.exponent | (parts.negative ? 0x8000U : 0U));
    std::memcpy(bytes + 8, &signExponent, 2);
    long double value = 0;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

inline calc::Float80Parts x87Parts(long double value) {
    unsigned char bytes[sizeof(long double)];
    std::memcpy(bytes, &value, sizeof value);
    calc::Float80Parts parts;
    std::uint16_t signExponent = 0;
    std::memcpy(&parts.significand, bytes, 8);
    std::memcpy(&signExponent, bytes + 8, 2);
    parts.negative = (signExponent & 0x8000U) != 0;
    parts.exponent = static_cast<std::uint16_t>(signExponent & 0x7FFFU);
    return parts;
}

}  // namespace zemlix::checks
