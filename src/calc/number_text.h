// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Number text: how an input text becomes a number and a result becomes text.
// Both directions use the decimal separator they are given, so input and
// output always agree.
#pragma once

#include <string>
#include <string_view>

#include "decimal_separator.h"
#include "float80.h"

namespace zemlix::calc {

// Reads the whole text as a number: optional leading blanks, an optional
// sign, digits with at most one separator, an optional exponent (E or e,
// optional sign, digits), optional trailing blanks. Only the space counts as
// a blank. Throws EConvertError "'<text>' is not a valid floating point
// value", quoting the text unchanged, for anything else and for a value
// beyond the extended range. Never raises a floating-point trap; time is
// linear in the length of the text.
Float80 StrToFloat(std::string_view text, const DecimalSeparator& separator);

enum class FloatFormat { ffGeneral };
inline constexpr FloatFormat ffGeneral = FloatFormat::ffGeneral;

// The number text of a value in the general format with `precision`
// significant digits (clamped to 2 … 18): the fixed form for magnitudes from
// 0.0001 to below 10^precision after rounding, else the scientific form with
// a capital E and a bare exponent (1E3, 1,23E-5); INF, -INF, NAN and 0 for
// the special values. `digits` has no effect in the general format. Never
// fails.
std::string FloatToStrF(Float80 value, FloatFormat format, int precision, int digits,
                        const DecimalSeparator& separator);

}  // namespace zemlix::calc
