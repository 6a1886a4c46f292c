// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "significant_text.h"

#include <cmath>
#include <string_view>

#include "decimal_digits.h"

namespace zemlix::check {

namespace {

constexpr int kSignificantDigits = 4;

std::string withSeparator(std::string_view text, const calc::DecimalSeparator& separator) {
    std::string result;
    for (const char c : text) {
        if (c == '.') {
            result += separator.utf8();
        } else {
            result += c;
        }
    }
    return result;
}

}  // namespace

std::string significantText(double x, const calc::DecimalSeparator& separator) {
    if (std::isnan(x)) {
        return "NAN";
    }
    if (std::isinf(x)) {
        return x > 0.0 ? "∞" : "-∞";
    }
    if (x == 0.0) {
        return "0";
    }
    const double magnitude = std::abs(x);
    if (magnitude < 1e-4 || magnitude >= 1e15) {
        return withSeparator(numbers::scientificText(numbers::roundedDigits(x, kSignificantDigits)),
                             separator);
    }
    return withSeparator(numbers::fixedText(numbers::roundedDigits(x, kSignificantDigits)),
                         separator);
}

std::string shortestText(double x, const calc::DecimalSeparator& separator) {
    if (!std::isfinite(x)) {
        return significantText(x, separator);
    }
    return withSeparator(numbers::shortestNumber(x), separator);
}

std::string impedanceText(std::complex<double> z, const calc::DecimalSeparator& separator) {
    const bool negative = z.imag() < 0.0;
    return significantText(z.real(), separator) + (negative ? " − j" : " + j") +
           significantText(negative ? -z.imag() : z.imag(), separator);
}

}  // namespace zemlix::check
