// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The shape of a number text that FloatToStrF writes in the general format,
// checked character by character without reading the value back, so that a
// check built on it does not lean on the code it checks.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "float80_parts.h"

namespace zemlix::checks {

// What a well-formed number text says: for Kind::Number the magnitude is
// 0.d1 d2 … × 10^exponent with `digits` = d1 d2 …, which has no trailing
// zeros and starts with a non-zero digit.
struct NumberText {
    enum class Kind { Number, Zero, Infinity, NegativeInfinity, NotANumber };
    Kind kind = Kind::Zero;
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

// The kind of text that `value` must give: no digits for a zero, an
// infinity or a not-a-number.
NumberText::Kind kindOf(float value);

// The same for an extended value given by its fields; every one whose
// exponent field is zero is written as 0.
NumberText::Kind kindOf(const calc::Float80Parts& value);

// The precision that the formatter uses for a requested one: 2 … 18.
int clampedPrecision(int precision);

// The longest text at a clamped precision: a sign, the digits, the separator
// and either up to three zeros after "0," or an exponent of
// `exponentDigits` digits with its sign (2 for singles, 4 for extended).
std::size_t maxNumberTextLength(int precision, int exponentDigits);

// Reads `text` as a number text at `precision` (already clamped) with the
// one-byte `separator`. Returns false and describes the first deviation in
// `problem` when the text is not of the documented shape: at most
// `maxLength` characters; exactly INF, -INF, NAN or 0; or an optional minus
// sign, at most `precision` significant digits, at most one separator with
// digits after it and no trailing zeros, no leading zeros but the single 0
// before the separator, the fixed form for -3 <= exponent <= precision and
// the scientific form (capital E, optional minus, exponent without leading
// zeros) otherwise.
bool readNumberText(std::string_view text, int precision, char separator, std::size_t maxLength,
                    NumberText& result, std::string& problem);

}  // namespace zemlix::checks
