# SPDX-FileCopyrightText: 2026 The Zemlix developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Which extended arithmetic the calculators use. Where long double is the x87
# 80-bit type the unit itself does the work, unless ZEMLIX_PORTABLE_EXTENDED
# asks for the portable type; everywhere else the portable type is the only
# choice (float80.h makes the same decision for the compiler). Where both can
# be built, the portable path is built a second time beside the hardware path
# (zemlix_calc_portable), so that one set of tests and one benchmark cover
# both.
option(ZEMLIX_PORTABLE_EXTENDED
       "Compute with the portable extended type even where long double is the x87 type" OFF)

include(CheckCXXSourceCompiles)
check_cxx_source_compiles([[
#include <limits>
#if !defined(__x86_64__) && !defined(__i386__)
#error "the x87 unit is on x86 only"
#endif
static_assert(std::numeric_limits<long double>::digits == 64);
int main() { return 0; }
]] ZEMLIX_LONG_DOUBLE_IS_X87)

if(ZEMLIX_LONG_DOUBLE_IS_X87 AND NOT ZEMLIX_PORTABLE_EXTENDED)
  set(ZEMLIX_BOTH_EXTENDED_PATHS ON)
else()
  set(ZEMLIX_BOTH_EXTENDED_PATHS OFF)
endif()
