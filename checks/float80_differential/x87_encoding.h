// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The x87 unit's long double and the fields of its encoding, for the checks
// and benchmarks that set the portable type beside the hardware; only where
// long double is the x87 80-bit type.
#pragma once

#include "float80_parts.h"
#include "x87_float80.h"

namespace zemlix::checks {

inline long double x87Value(calc::Float80Parts parts) {
    return calc::X87Float80::fromParts(parts).longDouble();
}

inline calc::Float80Parts x87Parts(long double value) {
    return calc::X87Float80::fromLongDouble(value).parts();
}

}  // namespace zemlix::checks
