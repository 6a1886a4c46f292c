// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Digests of every operation's results over a fixed run of generated cases,
// as the x87 unit computes them. The differential test holds the unit to
// them on x86; the digest test holds the portable type to them on every
// processor, which carries the differential check to processors without the
// unit.
#pragma once

#include <cstdint>

#include "float80_cases.h"

namespace zemlix::checks {

inline constexpr std::uint64_t kDigestSeed = 20260101;
inline constexpr std::uint64_t kDigestRounds = 60'000;  // about a million operations

inline constexpr Float80Digests kUnitDigests = {
    0x45FD84E1AA2BC65AU,  // add
    0x1055DBC80498F8A0U,  // subtract
    0x03909FF8887C87D3U,  // multiply
    0x415AF8B1EC47DD6AU,  // divide
    0xA81F70B2C2A0F5A1U,  // squareRoot
    0x3100A1AA1784E97DU,  // scaleByPowerOfTwo
    0x47F5F77FDD9661C5U,  // negate
    0x29D1A53F554C69D8U,  // abs
    0x186E11B5C44038EEU,  // compare
    0x03BBBD397294999EU,  // classify
    0xECF86ADA3FB3E0C8U,  // fromFloat
    0x2602ED925DAD8EA2U,  // fromDouble
    0xCDE5E89FDEDB0F06U,  // fromInt64
    0x18E146D14736D78AU,  // fromUint64
    0xA22ABE1959D6116DU,  // toFloat
    0xD892694CC7559D75U,  // toDouble
    0xAFDA548983228DE8U,  // wholeToUint64
};

}  // namespace zemlix::checks
