// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "number_syntax.h"

namespace zemlix::fuzz {

namespace {

// Exponent digits are taken while the exponent read so far is below this.
constexpr int kExponentLimit = 500;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<DecimalNumber> readDecimalNumber(std::string_view text, char separator) {
    std::size_t i = 0;
    // Gives a zero byte at the end, which matches neither E nor a sign, so the exponent tests need
    // no bounds check.
    const auto next = [&] { return i < text.size() ? text[i] : '\0'; };
    DecimalNumber number;
    while (i < text.size() && text[i] == ' ') ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        number.negative = text[i] == '-';
        ++i;
    }
    bool tookMantissa = false;
    long long fractionDigits = 0;
    bool inFraction = false;
    for (;;) {
        if (i < text.size() && isDigit(text[i])) {
            // Leading zeros are dropped from the digits but still counted after the separator:
            // "0.050" gives digits "50" and power -3.
            if (!number.digits.empty() || text[i] != '0') number.digits += text[i];
            if (inFraction) ++fractionDigits;
            tookMantissa = true;
            ++i;
        } else if (!inFraction && i < text.size() && text[i] == separator) {
            inFraction = true;
            // The separator alone counts as a mantissa, so "." reads as zero.
            tookMantissa = true;
            ++i;
        } else {
            break;
        }
    }
    if (!tookMantissa) return std::nullopt;
    long long exponent = 0;
    if (next() == 'E' || next() == 'e') {
        ++i;
        bool negativeExponent = false;
        if (next() == '+' || next() == '-') {
            negativeExponent = next() == '-';
            ++i;
        }
        // The limit is tested before each digit: "1E4999" is read whole, but "1E50000" stops at
        // 500 and the leftover "00" makes the text no number. No digits after E mean exponent 0.
        while (exponent < kExponentLimit && i < text.size() && isDigit(text[i])) {
            exponent = exponent * 10 + (text[i] - '0');
            ++i;
        }
        if (negativeExponent) exponent = -exponent;
    }
    while (i < text.size() && text[i] == ' ') ++i;
    if (i != text.size()) return std::nullopt;
    number.power = exponent - fractionDigits;
    return number;
}

}  // namespace zemlix::fuzz
