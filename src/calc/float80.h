// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Float80: the 80-bit extended value that the calculators compute with.
// Where long double is the x87 extended type, the unit itself does the work
// (X87Float80); elsewhere, or when ZEMLIX_PORTABLE_EXTENDED is defined, the
// portable SoftFloat80 gives the very same bits. Both offer one interface, so
// the calculators and their tests are the same source for either.
#pragma once

#if defined(__LDBL_MANT_DIG__) && __LDBL_MANT_DIG__ == 64 && !defined(ZEMLIX_PORTABLE_EXTENDED)
#include "x87_float80.h"
namespace zemlix::calc {
using Float80 = X87Float80;
inline constexpr bool kFloat80IsHardware = true;
}  // namespace zemlix::calc
#else
#include "soft_float80.h"
namespace zemlix::calc {
using Float80 = SoftFloat80;
inline constexpr bool kFloat80IsHardware = false;
}  // namespace zemlix::calc
#endif
