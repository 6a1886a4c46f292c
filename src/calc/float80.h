// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Float80: the 80-bit extended value that the calculators compute with.
// Where long double is the x87 extended type, the unit itself does the work
// (X87Float80); elsewhere, or when ZEMLIX_PORTABLE_EXTENDED is defined, the
// portable SoftFloat80 gives the very same bits. Both offer one interface
// (Float80Interface), so the calculators and their tests are the same source
// for either.
#pragma once

#include "float80_interface.h"

// Another processor with a 64-bit long double significand (m68k) has its own
// extended format and rules, so only x86 counts as the unit.
#if (defined(__x86_64__) || defined(__i386__)) && defined(__LDBL_MANT_DIG__) && \
    __LDBL_MANT_DIG__ == 64 && !defined(ZEMLIX_PORTABLE_EXTENDED)
#include "x87_float80.h"
namespace zemlix::calc {
using Float80 = X87Float80;
static_assert(Float80Interface<X87Float80>);
}  // namespace zemlix::calc
#else
#include "soft_float80.h"
namespace zemlix::calc {
using Float80 = SoftFloat80;
static_assert(Float80Interface<SoftFloat80>);
}  // namespace zemlix::calc
#endif
