// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The decimal digits of a double and the texts made of them, the same on
// every processor and in the WebAssembly build (whose C++ library has no
// floating-point to_chars), and never touched by the C library's locale.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zemlix::numbers {

// A finite, non-zero double as d.ddd × 10^exponent: `digits` holds d and
// the ddd, never with a point.
struct DecimalDigits {
    bool negative;
    std::string digits;
    int exponent;
};

// Rounded once, to nearest, to `significant` digits (1 to 17).
DecimalDigits roundedDigits(double value, int significant);

// The fewest digits that read back as exactly `value`.
DecimalDigits shortestDigits(double value);

// "d.ddde-05", "-1e+21": a point after the first digit, the exponent signed
// and of two digits at least.
std::string scientificText(const DecimalDigits& number);

// The digits around the point, with the zeros their exponent needs:
// "2949", "0.004465", "12350".
std::string fixedText(const DecimalDigits& number);

// The shortest text that reads back as exactly `value`, in fixed notation
// unless the scientific one is shorter: "3000", "1.4", "4.35e-06",
// "1e+21"; "0" and "-0" for the zeros, "inf", "-inf" and "nan" otherwise.
std::string shortestNumber(double value);

// As printf's "%.*g": rounded to `significant` digits without the
// trailing zeros, scientific for exponents below -4 or from `significant`
// on: "33.578", "0.948", "1.5e-05". Finite values only.
std::string generalNumber(double value, int significant);

// Rounded to `decimals` places after the point, as printf's "%.*f" but
// always with a full stop: "12.5", "-0.3". For coordinates and the like,
// of a size that a screen can show.
std::string fixedNumber(double value, int decimals);

// A plain decimal number as data files and fields write it: a minus sign
// if negative, digits with a full stop before the fraction, an exponent
// ("-1.5e-3") if any; no plus sign, no blanks. Read without the locale;
// none for any other text.
std::optional<double> readPlainNumber(std::string_view text);

}  // namespace zemlix::numbers
