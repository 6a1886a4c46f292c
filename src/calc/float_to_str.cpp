// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writing a number as text (FloatToStrF in the general format).
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>

#include "number_text.h"
#include "power_of_ten.h"

namespace zemlix::calc {

namespace {

constexpr int kDigitCount = 18;

constexpr std::array<std::uint64_t, 19> kPowersOfTen = {1ULL,
                                                        10ULL,
                                                        100ULL,
                                                        1000ULL,
                                                        10000ULL,
                                                        100000ULL,
                                                        1000000ULL,
                                                        10000000ULL,
                                                        100000000ULL,
                                                        1000000000ULL,
                                                        10000000000ULL,
                                                        100000000000ULL,
                                                        1000000000000ULL,
                                                        10000000000000ULL,
                                                        100000000000000ULL,
                                                        1000000000000000ULL,
                                                        10000000000000000ULL,
                                                        100000000000000000ULL,
                                                        1000000000000000000ULL};

// The shown digits: |v| ≈ 0.d1 d2 … dn × 10^exponent, without trailing
// zeros.
struct DigitForm {
    std::array<char, kDigitCount> digits{};
    int length = 0;
    int exponent = 0;
};

int floorDiv(int numerator, int denominator) {
    const int quotient = numerator / denominator;
    return (numerator % denominator != 0 && (numerator < 0) != (denominator < 0)) ? quotient - 1
                                                                                  : quotient;
}

// x rounded to a whole number, ties to even, for 0 ≤ x < 2^64. Below 2^63,
// adding 2^63 leaves no room for fraction bits in the 64-bit significand, so
// the sum is rounded to a whole number there, and taking 2^63 away again is
// exact; from 2^63 on every value is whole. Quicker than the unit's own
// rounding instruction, with the same result.
Float80 roundToWhole(Float80 x) {
    const Float80 twoTo63 = Float80::fromUint64(kFloat80IntegerBit);
    return x >= twoTo63 ? x : (x + twoTo63) - twoTo63;
}

// The 18 significant digits of a normal non-zero magnitude as a whole
// number: the decimal exponent is estimated from the binary one, the
// magnitude is scaled by the power of ten that brings it to 18 whole digits,
// and the result is rounded to a whole number (ties to even).
// The scaled magnitude is below 2·10^18, so every whole number on the way
// fits in 64 bits and is compared as one.
std::uint64_t eighteenDigits(Float80 magnitude, int binaryExponent, int& exponent) {
    exponent = floorDiv(binaryExponent * 19728, 65536) + 1;
    std::uint64_t n =
        roundToWhole(scalePowerOfTen(magnitude, kDigitCount - exponent)).wholeToUint64();
    if (n < kPowersOfTen[kDigitCount - 1]) {
        // The estimate can come out one too high for some extended values far
        // below 1: scale by one more power of ten so that no digit is lost.
        --exponent;
        n = roundToWhole(scalePowerOfTen(magnitude, kDigitCount - exponent)).wholeToUint64();
    }
    if (n >= kPowersOfTen[kDigitCount]) {
        n = roundToWhole(Float80::fromUint64(n) / Float80::fromInt64(10)).wholeToUint64();
        ++exponent;
    }
    return n;
}

// Rounds the 18 digits d1 … d18 to `precision` digits: one unit is added to
// d1 … dP when d(P+1) is 5 or more, carrying to the left, else the rest is
// cut off; then trailing zeros are dropped.
DigitForm roundToPrecision(std::uint64_t n, int exponent, int precision) {
    std::uint64_t kept = n;
    if (precision < kDigitCount) {
        const std::uint64_t withRoundingDigit =
            n / kPowersOfTen[static_cast<std::size_t>(kDigitCount - precision - 1)];
        kept = withRoundingDigit / 10 + (withRoundingDigit % 10 >= 5 ? 1 : 0);
        if (kept == kPowersOfTen[static_cast<std::size_t>(precision)]) {
            // The carry ran out of the first digit: 99.96 becomes 100.
            kept = 1;
            ++exponent;
        }
    }
    while (kept % 10 == 0) {
        kept /= 10;
    }
    DigitForm form;
    form.exponent = exponent;
    std::array<char, kDigitCount> reversed{};
    while (kept > 0) {
        reversed[static_cast<std::size_t>(form.length++)] = static_cast<char>('0' + kept % 10);
        kept /= 10;
    }
    std::reverse_copy(reversed.begin(), reversed.begin() + form.length, form.digits.begin());
    return form;
}

// The text is built in a fixed buffer: at most a sign, 18 digits, 3 leading
// zeros, a separator of up to 4 bytes and an exponent of "E-" and 4 digits.
class TextBuffer {
public:
    void put(char c) { bytes_[length_++] = c; }
    void put(const char* text, std::size_t count) {
        std::memcpy(bytes_.data() + length_, text, count);
        length_ += count;
    }
    void put(std::string_view text) { put(text.data(), text.size()); }
    void putZeros(int count) {
        for (int i = 0; i < count; ++i) {
            put('0');
        }
    }
    std::string text() const { return std::string(bytes_.data(), length_); }

private:
    std::array<char, 40> bytes_;  // only the first length_ bytes are written
    std::size_t length_ = 0;
};

void putFixed(TextBuffer& out, const DigitForm& form, std::string_view separator) {
    const int k = form.exponent;
    if (k <= 0) {
        out.put('0');
        out.put(separator);
        out.putZeros(-k);
        out.put(form.digits.data(), static_cast<std::size_t>(form.length));
        return;
    }
    out.put(form.digits.data(), static_cast<std::size_t>(std::min(k, form.length)));
    if (k >= form.length) {
        out.putZeros(k - form.length);
        return;
    }
    out.put(separator);
    out.put(form.digits.data() + k, static_cast<std::size_t>(form.length - k));
}

void putScientific(TextBuffer& out, const DigitForm& form, std::string_view separator) {
    out.put(form.digits[0]);
    if (form.length > 1) {
        out.put(separator);
        out.put(form.digits.data() + 1, static_cast<std::size_t>(form.length - 1));
    }
    out.put('E');
    const int power = form.exponent - 1;
    if (power < 0) {
        out.put('-');
    }
    // The bare exponent, without leading zeros.
    std::array<char, 6> reversed{};
    int count = 0;
    for (int magnitude = std::abs(power); count == 0 || magnitude > 0; magnitude /= 10) {
        reversed[static_cast<std::size_t>(count++)] = static_cast<char>('0' + magnitude % 10);
    }
    while (count > 0) {
        out.put(reversed[static_cast<std::size_t>(--count)]);
    }
}

}  // namespace

std::string FloatToStrF(Float80 value, FloatFormat /*format*/, int precision, int /*digits*/,
                        const DecimalSeparator& separator) {
    const Float80Parts bits = value.parts();
    // Zero of either sign, and every value whose exponent field is zero (the
    // denormals, which no single value widens to, and the pseudo denormals).
    if (bits.exponent == 0) {
        return "0";
    }
    if (bits.exponent == kFloat80SpecialExponent) {
        if (bits.significand == kFloat80IntegerBit) {
            return bits.negative ? "-INF" : "INF";
        }
        return "NAN";
    }
    // An encoding without the integer bit is no number to the unit: it
    // refuses it as an invalid operand, as it does a not-a-number.
    if ((bits.significand & kFloat80IntegerBit) == 0) {
        return "NAN";
    }
    precision = std::clamp(precision, 2, kDigitCount);

    int exponent = 0;
    const std::uint64_t n =
        eighteenDigits(abs(value), bits.exponent - kFloat80ExponentBias, exponent);
    const DigitForm form = roundToPrecision(n, exponent, precision);

    TextBuffer out;
    if (bits.negative) {
        out.put('-');
    }
    if (form.exponent >= -3 && form.exponent <= precision) {
        putFixed(out, form, separator.utf8());
    } else {
        putScientific(out, form, separator.utf8());
    }
    return out.text();
}

}  // namespace zemlix::calc
