// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A second reading of the number grammar that StrToFloat accepts, written
// from the rules alone: it says whether a text is a number and which decimal
// number it writes, without computing the value, so that the fuzz target can
// judge the conversion's answer.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zemlix::fuzz {

// The decimal number a well-formed text writes: ± digits × 10^power, where
// `digits` has no leading zeros (empty for zero).
struct DecimalNumber {
    bool negative = false;
    std::string digits;
    long long power = 0;
};

// The number that `text` writes with the one-byte `separator`, or nothing
// when the text is not a number. Range is not checked here.
std::optional<DecimalNumber> readDecimalNumber(std::string_view text, char separator);

}  // namespace zemlix::fuzz
