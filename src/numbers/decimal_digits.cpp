// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "decimal_digits.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace zemlix::numbers {

namespace {

// Turns doubles into decimal text and plain text back into doubles without depending on the
// locale's decimal point. Most formatting goes through roundedDigits, which splits printf's output
// into sign, digits and exponent; scientificText or fixedText then lays these out again. Reading,
// and the test for shortest digits, hand strtod an integer with a power of ten, so it never meets
// a point. The digit path needs finite values, since "inf" and "nan" would yield no digits.
constexpr int kMostSignificantDigits = 17;  // enough for every double

// Reads the digits and exponent out of printf's "%e" text, skipping
// whatever the locale puts for the point.
DecimalDigits digitsOfScientific(const char* text) {
    DecimalDigits number{false, "", 0};
    const char* c = text;
    if (*c == '-') {
        number.negative = true;
        ++c;
    }
    for (; *c != '\0' && *c != 'e'; ++c) {
        if (*c >= '0' && *c <= '9') {
            number.digits += *c;
        }
    }
    if (*c == 'e') {
        // strtol takes the sign as well, so "e-05" gives -5.
        number.exponent = static_cast<int>(std::strtol(c + 1, nullptr, 10));
    }
    return number;
}

// The digits read back: an integer and a power of ten, so no point and no
// locale come into it.
double valueOf(const DecimalDigits& number) {
    // The exponent belongs to the first digit, the scale to the last: "4465" with exponent -3
    // gives -3 - 4 + 1 = -6, and 4465e-6 is 0.004465.
    const int scale = number.exponent - static_cast<int>(number.digits.size()) + 1;
    const std::string text = number.digits + "e" + std::to_string(scale);
    const double magnitude = std::strtod(text.c_str(), nullptr);
    return number.negative ? -magnitude : magnitude;
}

}  // namespace

DecimalDigits roundedDigits(double value, int significant) {
    char text[64];
    // "%e" puts one digit before the point, so the precision is one less than the digits wanted.
    std::snprintf(text, sizeof text, "%.*e", significant - 1, value);
    return digitsOfScientific(text);
}

DecimalDigits shortestDigits(double value) {
    // Tries 1 to 16 digits and stops at the first that reads back equal; 0.1 stops at "1".
    // Seventeen need no test.
    for (int significant = 1; significant < kMostSignificantDigits; ++significant) {
        DecimalDigits number = roundedDigits(value, significant);
        if (valueOf(number) == value) {
            return number;
        }
    }
    return roundedDigits(value, kMostSignificantDigits);
}

std::string scientificText(const DecimalDigits& number) {
    std::string text = number.negative ? "-" : "";
    text += number.digits.front();
    if (number.digits.size() > 1) {
        text += '.';
        text += number.digits.substr(1);
    }
    const int magnitude = std::abs(number.exponent);
    text += number.exponent < 0 ? "e-" : "e+";
    text += magnitude < 10 ? "0" + std::to_string(magnitude) : std::to_string(magnitude);
    return text;
}

std::string fixedText(const DecimalDigits& number) {
    std::string text = number.negative ? "-" : "";
    const auto count = static_cast<int>(number.digits.size());
    // No fraction is left: "3" with exponent 3 gets three zeros, "3000".
    if (number.exponent >= count - 1) {
        text += number.digits;
        text.append(static_cast<std::size_t>(number.exponent - (count - 1)), '0');
    } else if (number.exponent >= 0) {
        const auto whole = static_cast<std::size_t>(number.exponent + 1);
        text += number.digits.substr(0, whole) + "." + number.digits.substr(whole);
    } else {
        // "4465" with exponent -3 gets two zeros after the point: "0.004465".
        text += "0.";
        text.append(static_cast<std::size_t>(-number.exponent - 1), '0');
        text += number.digits;
    }
    return text;
}

std::string shortestNumber(double value) {
    if (std::isnan(value)) {
        return "nan";
    }
    if (std::isinf(value)) {
        return value > 0.0 ? "inf" : "-inf";
    }
    // Both zeros compare equal to 0.0, so only the sign bit tells them apart.
    if (value == 0.0) {
        return std::signbit(value) ? "-0" : "0";
    }
    const DecimalDigits number = shortestDigits(value);
    const std::string scientific = scientificText(number);
    const auto count = static_cast<int>(number.digits.size());
    // A whole number in fixed notation shows its exact digits, not the
    // shortest ones padded with zeros: "73076382404110368".
    const std::string fixed = number.exponent >= count - 1
                                  ? fixedText(roundedDigits(value, number.exponent + 1))
                                  : fixedText(number);
    // A tie goes to fixed notation: 10000 and 1e+04 are both five characters long, so "10000" is
    // returned.
    return scientific.size() < fixed.size() ? scientific : fixed;
}

std::string generalNumber(double value, int significant) {
    if (value == 0.0) {
        return "0";
    }
    DecimalDigits number = roundedDigits(value, significant);
    while (number.digits.size() > 1 && number.digits.back() == '0') {
        number.digits.pop_back();
    }
    // Uses the exponent after rounding: 999.6 to three digits becomes 1.00e+03, and 3 >= 3 selects
    // "1e+03".
    const bool scientific = number.exponent < -4 || number.exponent >= significant;
    return scientific ? scientificText(number) : fixedText(number);
}

std::string fixedNumber(double value, int decimals) {
    char text[512];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    // The whole digits, then the fraction's after whatever the locale
    // wrote for the point.
    std::string number;
    const char* c = text;
    if (*c == '-') {
        number += *c++;
    }
    while (*c >= '0' && *c <= '9') {
        number += *c++;
    }
    if (decimals > 0) {
        // Skips byte by byte, so a separator of several bytes is passed over whole.
        while (*c != '\0' && !(*c >= '0' && *c <= '9')) {
            ++c;
        }
        number += '.';
        number += c;
    }
    return number;
}

std::optional<double> readPlainNumber(std::string_view text) {
    std::string digits;
    const bool negative = text.starts_with('-');
    std::size_t i = negative ? 1 : 0;
    // Whole and fraction digits gather in one string; the returned counts tell them apart.
    const auto takeDigits = [&] {
        const std::size_t start = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            digits += text[i++];
        }
        return i - start;
    };
    const std::size_t whole = takeDigits();
    std::size_t fraction = 0;
    if (i < text.size() && text[i] == '.') {
        ++i;
        fraction = takeDigits();
    }
    // Rejects "", "-" and "."; "5." and ".5" pass, as one side is enough.
    if (whole + fraction == 0) {
        return std::nullopt;
    }
    long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        const bool negativeExponent = i < text.size() && text[i] == '-';
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
            ++i;
        }
        const std::size_t start = i;
        // Six digits at most keep the exponent well within a long; a seventh stays unread and
        // fails the end-of-text check.
        while (i < text.size() && text[i] >= '0' && text[i] <= '9' && i - start < 6) {
            exponent = exponent * 10 + (text[i++] - '0');
        }
        if (i == start) {
            return std::nullopt;
        }
        exponent = negativeExponent ? -exponent : exponent;
    }
    if (i != text.size()) {
        return std::nullopt;
    }
    // The digits as a whole number and a power of ten: no point, so no
    // locale, comes into the reading.
    const std::string scaled =
        digits + "e" + std::to_string(exponent - static_cast<long>(fraction));
    // "-1.5e-3" arrives here as "15e-4", and the sign is put back afterwards.
    const double magnitude = std::strtod(scaled.c_str(), nullptr);
    return negative ? -magnitude : magnitude;
}

}  // namespace zemlix::numbers
