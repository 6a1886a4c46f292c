// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "significant_text.h"

#include <cmath>
#include <string_view>

#include "double_text.h"

namespace zemlix::check {

namespace {

// Writes numbers for display, with four significant digits or in the shortest form, and with the
// caller's decimal separator. The digits are first produced with a full stop, and withSeparator
// swaps it as the last step, so the code before it can rely on '.'.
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

// "d.ddde±xx", rounded once to the four digits.
std::string scientificText(double x) {
    // The precision counts digits after the point, hence one less than the significant digits.
    return formattedDouble(x, std::chars_format::scientific, kSignificantDigits - 1);
}

// The scientific text's digits placed around the point.
std::string fixedText(double x) {
    // Starting from the rounded text means a carry is already in the exponent: 9999.6 gives
    // "1.000e+04", so digits 1000 and exponent 4, and comes out as "10000".
    const std::string scientific = scientificText(x);
    const bool negative = scientific.front() == '-';
    const std::size_t e = scientific.find('e');
    std::string digits;
    for (const char c :
         std::string_view(scientific).substr(negative ? 1 : 0, e - (negative ? 1 : 0))) {
        if (c != '.') {
            digits += c;
        }
    }
    int exponent = 0;
    const std::string_view exponentText = std::string_view(scientific).substr(e + 1);
    // from_chars accepts a minus but no leading plus, so a plus is stepped over.
    std::from_chars(exponentText.data() + (exponentText.front() == '+' ? 1 : 0),
                    exponentText.data() + exponentText.size(), exponent);
    std::string text = negative ? "-" : "";
    // No fraction is left from exponent 3 up; zeros fill the places beyond the four digits, so
    // 12346 becomes "12350".
    if (exponent >= kSignificantDigits - 1) {
        text += digits;
        text.append(static_cast<std::size_t>(exponent - (kSignificantDigits - 1)), '0');
    } else if (exponent >= 0) {
        const auto whole = static_cast<std::size_t>(exponent + 1);
        text += digits.substr(0, whole) + "." + digits.substr(whole);
    } else {
        // For 0.0123 the exponent is -2, which puts one zero after the point: "0.01230".
        text += "0.";
        text.append(static_cast<std::size_t>(-exponent - 1), '0');
        text += digits;
    }
    return text;
}

}  // namespace

std::string significantText(double x, const calc::DecimalSeparator& separator) {
    if (std::isnan(x)) {
        return "NAN";
    }
    if (std::isinf(x)) {
        return x > 0.0 ? "∞" : "-∞";
    }
    // Negative zero compares equal too, so it loses its sign.
    if (x == 0.0) {
        return "0";
    }
    const double magnitude = std::abs(x);
    if (magnitude < 1e-4 || magnitude >= 1e15) {
        return withSeparator(scientificText(x), separator);
    }
    return withSeparator(fixedText(x), separator);
}

std::string shortestText(double x, const calc::DecimalSeparator& separator) {
    if (!std::isfinite(x)) {
        return significantText(x, separator);
    }
    return withSeparator(shortestDouble(x), separator);
}

std::string impedanceText(std::complex<double> z, const calc::DecimalSeparator& separator) {
    // The sign is written before the j, so the imaginary part is passed on without it; a NaN part
    // compares false and takes the plus.
    const bool negative = z.imag() < 0.0;
    return significantText(z.real(), separator) + (negative ? " − j" : " + j") +
           significantText(negative ? -z.imag() : z.imag(), separator);
}

}  // namespace zemlix::check
