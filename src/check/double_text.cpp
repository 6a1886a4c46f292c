// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "double_text.h"

#include <array>

#if !defined(__cpp_lib_to_chars)
#include <cmath>
#include <cstdio>
#include <cstdlib>
#endif

namespace zemlix::check {

#if defined(__cpp_lib_to_chars)

// Turns doubles into text through std::to_chars where the library has it for floating point, and
// otherwise rebuilds the same text from printf output. In that second branch both public functions
// first hand infinities and NaN to nonFinite, then print through printed; shortestDouble also
// reads its own output back to find how many digits are enough. No state is kept between calls.
std::string shortestDouble(double x) {
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x);
    return std::string(buffer.data(), result.ptr);
}

std::string formattedDouble(double x, std::chars_format format, int precision) {
    std::array<char, 400> buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), x, format, precision);
    return std::string(buffer.data(), result.ptr);
}

#else

// Only the WebAssembly build comes here, where no one changes the C
// locale: printf writes a full stop.
namespace {

// The largest double has 309 digits before the point in fixed form, so 400 characters leave room
// for a sign, the point, 88 decimals and the closing zero.
std::string printed(const char* pattern, int precision, double x) {
    std::array<char, 400> buffer{};
    const int size = std::snprintf(buffer.data(), buffer.size(), pattern, precision, x);
    return std::string(buffer.data(), static_cast<std::size_t>(size));
}

// signbit also sees the sign of a NaN, which a comparison with zero would miss.
std::string nonFinite(double x) {
    return std::string(std::signbit(x) ? "-" : "") + (std::isnan(x) ? "nan" : "inf");
}

}  // namespace

std::string shortestDouble(double x) {
    if (!std::isfinite(x)) {
        return nonFinite(x);
    }
    // The fewest digits that read back as x, correctly rounded: what
    // to_chars finds, in printf's scientific form.
    std::string scientific;
    // Precision counts the digits after the first, so 16 means 17 significant digits, enough for
    // any finite double to read back exactly.
    for (int precision = 0; precision <= 16; ++precision) {
        scientific = printed("%.*e", precision, x);
        if (std::strtod(scientific.c_str(), nullptr) == x) {
            break;
        }
    }
    const std::size_t e = scientific.find('e');
    const bool negative = scientific.front() == '-';
    std::string digits;
    for (const char c : scientific.substr(negative ? 1 : 0, e - (negative ? 1 : 0))) {
        if (c != '.') {
            digits += c;
        }
    }
    const int exponent = std::atoi(scientific.c_str() + e + 1);
    const int count = static_cast<int>(digits.size());
    std::string fixed;
    // Digits 15 with exponent 3 make a whole number, so two zeros are appended: 1500.
    if (exponent >= count - 1) {
        fixed = digits + std::string(static_cast<std::size_t>(exponent - (count - 1)), '0');
    } else if (exponent >= 0) {
        fixed = digits.substr(0, static_cast<std::size_t>(exponent) + 1) + '.' +
                digits.substr(static_cast<std::size_t>(exponent) + 1);
    } else {
        fixed = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }
    if (negative) {
        fixed.insert(0, 1, '-');
    }
    // 0.001 ties with 1e-03 at five characters and stays fixed; 100000 is longer than 1e+05 and
    // gives way.
    return fixed.size() <= scientific.size() ? fixed : scientific;
}

std::string formattedDouble(double x, std::chars_format format, int precision) {
    if (!std::isfinite(x)) {
        return nonFinite(x);
    }
    const char* pattern = format == std::chars_format::fixed        ? "%.*f"
                          : format == std::chars_format::scientific ? "%.*e"
                                                                    : "%.*g";
    return printed(pattern, precision, x);
}

#endif

}  // namespace zemlix::check
