// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "power_of_ten.h"

#include <gtest/gtest.h>

#include <iterator>

#include "float80_test_support.h"
#if defined(__LDBL_MANT_DIG__) && __LDBL_MANT_DIG__ == 64
#include "x87_float80.h"
#define ZEMLIX_LONG_DOUBLE_IS_X87 1
#endif

namespace zemlix::calc {
namespace {

#ifdef ZEMLIX_LONG_DOUBLE_IS_X87

// Where long double is the x87 type, the compiler's rounding of each decimal
// literal is the factor: the tables must hold exactly those fields.
TEST(PowerOfTenFactors, AreTheCompilersRoundingOfTheDecimalLiterals) {
    constexpr long double kSmall[] = {1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,
                                      1e8L,  1e9L,  1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L,
                                      1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L, 1e22L, 1e23L,
                                      1e24L, 1e25L, 1e26L, 1e27L, 1e28L, 1e29L, 1e30L, 1e31L};
    constexpr long double kMedium[] = {1.0L,   1e32L,  1e64L,  1e96L,  1e128L, 1e160L,
                                       1e192L, 1e224L, 1e256L, 1e288L, 1e320L, 1e352L,
                                       1e384L, 1e416L, 1e448L, 1e480L};
    constexpr long double kLarge[] = {1.0L,    1e512L,  1e1024L, 1e1536L, 1e2048L,
                                      1e2560L, 1e3072L, 1e3584L, 1e4096L, 1e4608L};
    const auto check = [](const auto& literals, const auto& table) {
        ASSERT_EQ(std::size(literals), table.size());
        for (std::size_t i = 0; i < table.size(); ++i) {
            EXPECT_EQ(X87Float80::fromLongDouble(literals[i]).parts(), table[i]) << "index " << i;
        }
    };
    check(kSmall, detail::kSmallParts);
    check(kMedium, detail::kMediumParts);
    check(kLarge, detail::kLargeParts);
}
#endif

// 10^0 … 10^27 are exact: each is ten times the one before.
TEST(PowerOfTenFactors, SmallFactorsAreExact) {
    const Float80 ten = Float80::fromInt64(10);
    for (std::size_t r = 1; r <= 27; ++r) {
        EXPECT_EQ(detail::kSmall[r - 1] * ten, detail::kSmall[r]) << "10^" << r;
    }
}

}  // namespace
}  // namespace zemlix::calc
