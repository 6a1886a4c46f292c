// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The fields of an 80-bit extended value, independent of how a processor
// lays them out in memory: the sign, the 15-bit biased exponent and the
// 64-bit significand whose top bit is the explicit integer bit.
#pragma once

#include <cstdint>

namespace zemlix::calc {

struct Float80Parts {
    bool negative = false;
    std::uint16_t exponent = 0;     // biased by 16383; 0x7FFF for infinities and not-a-numbers
    std::uint64_t significand = 0;  // the integer bit on top, then 63 fraction bits

    friend constexpr bool operator==(const Float80Parts&, const Float80Parts&) = default;
};

inline constexpr int kFloat80ExponentBias = 16383;
inline constexpr std::uint16_t kFloat80SpecialExponent = 0x7FFF;
inline constexpr std::uint64_t kFloat80IntegerBit = std::uint64_t{1} << 63;

}  // namespace zemlix::calc
