// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "big_natural.h"

namespace zemlix::checks {

namespace {

// Arithmetic on a natural number of fixed size, held in kLimbs limbs of 32 bits with the lowest
// first. The operations work in place, so the order in which they visit the limbs matters. Bits
// pushed past the top limb are dropped without notice, while divide and shiftRight report what
// they cut off at the bottom.
constexpr int kLimbBits = 32;

}  // namespace

void BigNatural::multiply(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (auto& limb : limbs_) {
        // Cannot overflow: the largest product plus the largest carry is still below 2^64.
        const std::uint64_t product = std::uint64_t{limb} * factor + carry;
        limb = static_cast<std::uint32_t>(product);
        carry = product >> kLimbBits;
    }
}

// Long division from the top limb down, returning the remainder; divisor must not be zero.
std::uint32_t BigNatural::divide(std::uint32_t divisor) {
    std::uint64_t remainder = 0;
    for (int i = kLimbs - 1; i >= 0; --i) {
        const std::uint64_t current = (remainder << kLimbBits) | limbs_[i];
        // The remainder is below the divisor, so this quotient fits in one limb. Dividing 2^32 by
        // 10 carries 1 down from limb 1, leaving 429496729 in limb 0 and a remainder of 6.
        limbs_[i] = static_cast<std::uint32_t>(current / divisor);
        remainder = current % divisor;
    }
    return static_cast<std::uint32_t>(remainder);
}

void BigNatural::shiftLeft(int bits) {
    const int whole = bits / kLimbBits;
    const int part = bits % kLimbBits;
    // Runs downwards because each limb is built from lower ones, which must still hold their old
    // values. For 40 bits, limb 2 takes limb 1 shifted left by 8 and the top 8 bits of limb 0.
    for (int i = kLimbs - 1; i >= 0; --i) {
        const int from = i - whole;
        std::uint32_t limb = 0;
        if (from >= 0) {
            limb = limbs_[from] << part;
            // Without the test on part, a whole-limb shift would shift a 32-bit value by 32, which
            // is undefined.
            if (part > 0 && from > 0) {
                limb |= limbs_[from - 1] >> (kLimbBits - part);
            }
        }
        limbs_[i] = limb;
    }
}

// Returns whether a set bit was shifted out: 5 shifted by 1 leaves 2 and returns true.
bool BigNatural::shiftRight(int bits) {
    const int whole = bits / kLimbBits;
    const int part = bits % kLimbBits;
    bool lost = false;
    // The lost bits are gathered first, as the loop that moves the limbs overwrites them.
    for (int i = 0; i < whole && i < kLimbs; ++i) {
        lost = lost || limbs_[i] != 0;
    }
    if (part > 0 && whole < kLimbs) {
        lost = lost || (limbs_[whole] & ((std::uint32_t{1} << part) - 1)) != 0;
    }
    for (int i = 0; i < kLimbs; ++i) {
        const int from = i + whole;
        std::uint32_t limb = 0;
        if (from < kLimbs) {
            limb = limbs_[from] >> part;
            if (part > 0 && from + 1 < kLimbs) {
                limb |= limbs_[from + 1] << (kLimbBits - part);
            }
        }
        limbs_[i] = limb;
    }
    return lost;
}

bool BigNatural::isZero() const {
    for (const auto limb : limbs_) {
        if (limb != 0) {
            return false;
        }
    }
    return true;
}

bool BigNatural::fitsIn64() const {
    for (int i = 2; i < kLimbs; ++i) {
        if (limbs_[i] != 0) {
            return false;
        }
    }
    return true;
}

// Ignores the higher limbs, so the result is the full value only when fitsIn64 holds.
std::uint64_t BigNatural::low64() const {
    return (std::uint64_t{limbs_[1]} << kLimbBits) | limbs_[0];
}

}  // namespace zemlix::checks
