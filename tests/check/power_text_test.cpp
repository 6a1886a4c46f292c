// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The power as typed into zemlix-calc's --power or the page's power field:
// a positive finite number with either separator.
#include "power_text.h"

#include <gtest/gtest.h>

#include <optional>

namespace zemlix::check {
namespace {

struct PowerCase {
    const char* text;
    std::optional<double> watts;
};

class PowerText : public ::testing::TestWithParam<PowerCase> {};

TEST_P(PowerText, ReadsPositiveFiniteWattsOnly) {
    EXPECT_EQ(powerWattsOf(GetParam().text), GetParam().watts) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, PowerText,
    ::testing::Values(PowerCase{"100", 100.0}, PowerCase{"2.5", 2.5}, PowerCase{"2,5", 2.5},
                      PowerCase{"1e3", 1000.0}, PowerCase{"0.001", 0.001},
                      PowerCase{"", std::nullopt}, PowerCase{"0", std::nullopt},
                      PowerCase{"-5", std::nullopt}, PowerCase{"+5", std::nullopt},
                      PowerCase{" 5", std::nullopt}, PowerCase{"5 ", std::nullopt},
                      PowerCase{"5W", std::nullopt}, PowerCase{"1e999", std::nullopt},
                      PowerCase{"inf", std::nullopt}, PowerCase{"nan", std::nullopt},
                      PowerCase{"2,5,1", std::nullopt}, PowerCase{"abc", std::nullopt}));

}  // namespace
}  // namespace zemlix::check
