// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A fixed-width natural number, just wide enough for a single value's
// significand times a power of ten or of two (at most 2^24 · 10^64 or
// 2^24 · 2^104), with the few operations the exact digits need.
#pragma once

#include <array>
#include <cstdint>

namespace zemlix::checks {

class BigNatural {
public:
    static constexpr int kLimbs = 8;  // 256 bits in 32-bit limbs

    explicit BigNatural(std::uint32_t value = 0) { limbs_[0] = value; }

    // Each operation requires that the result fits in 256 bits.
    void multiply(std::uint32_t factor);
    // Returns the remainder.
    std::uint32_t divide(std::uint32_t divisor);
    void shiftLeft(int bits);
    // Returns whether a non-zero bit was shifted out.
    bool shiftRight(int bits);

    bool isZero() const;
    // Whether the value fits in 64 bits, and the value when it does.
    bool fitsIn64() const;
    std::uint64_t low64() const;

private:
    std::array<std::uint32_t, kLimbs> limbs_{};
};

}  // namespace zemlix::checks
