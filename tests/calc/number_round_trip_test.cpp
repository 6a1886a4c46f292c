// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>

#include "bit_cast.h"
#include "number_text.h"

namespace zemlix::calc {
namespace {

// Nine significant digits identify every single: the text of a single read
// back and stored to single gives the same single.
TEST(NumberRoundTrip, NineDigitTextsOfRandomSinglesReadBackExactly) {
    std::mt19937 random(20261215);
    std::uniform_int_distribution<std::uint32_t> bits;
    for (const auto& separator : {DecimalSeparator(), DecimalSeparator::fromUtf8(",")}) {
        for (int i = 0; i < 200000; ++i) {
            const float value = bitCast<float>(bits(random));
            if (!std::isfinite(value)) {
                continue;
            }
            const std::string text =
                FloatToStrF(Float80::fromFloat(value), ffGeneral, 9, 2, separator);
            const float back = StrToFloat(text, separator).toFloat();
            ASSERT_EQ(bitCast<std::uint32_t>(back),
                      bitCast<std::uint32_t>(value == 0.0F ? 0.0F : value))
                << text;
        }
    }
}

}  // namespace
}  // namespace zemlix::calc
