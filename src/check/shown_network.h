// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The network that a matching page's results describe, as a user builds it
// from the values shown: what every export (sweep, Touchstone, SPICE) and
// every plot is made of, whichever front end asks.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "calculator_page.h"
#include "decimal_separator.h"
#include "ladder.h"

namespace zemlix::check {

struct ShownNetwork {
    Ladder ladder;
    double frequencyMhz;
    // What a file written of it is titled: the program, the page and every
    // text of its inputs ("Zemlix t-network 14 50 200").
    std::string title;
};

// The network of a page whose calculation ran to its end, from the texts
// of its inputs in page order and the number texts of its result lines; or
// why there is none to build (a sentence in English, for messages).
std::variant<ShownNetwork, std::string> shownNetworkOf(
    const calc::CalculatorPage& page, std::span<const std::string_view> inputTexts,
    std::span<const std::string_view> resultNumbers, const calc::DecimalSeparator& separator);

}  // namespace zemlix::check
