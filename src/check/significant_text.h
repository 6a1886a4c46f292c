// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The number texts of the check: four significant digits, whatever the C
// locale says.
#pragma once

#include <complex>
#include <string>

#include "decimal_separator.h"

namespace zemlix::check {

// Four significant digits in fixed notation with trailing zeros kept
// ("2,613", "-41,00", "1090", "0,4465", "12350"); the exponent form
// ("1,234e-05") only for magnitudes below 1e-4 or from 1e15 on. "0" for
// either zero, "∞" and "-∞" for the infinities, "NAN" for NaN.
std::string significantText(double x, const calc::DecimalSeparator& separator);

// The shortest text that reads back as `x` ("100", "1,4", "1e+20"), for
// numbers that echo an input rather than a result.
std::string shortestText(double x, const calc::DecimalSeparator& separator);

// "2949 − j2968", "138,7 + j5,000": the sign between the parts is U+2212 or
// "+", and the imaginary part's magnitude follows the "j".
std::string impedanceText(std::complex<double> z, const calc::DecimalSeparator& separator);

}  // namespace zemlix::check
