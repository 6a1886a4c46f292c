// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One calculation of a calculator page on texts taken from the fuzz input,
// with both separators. Each page target describes its page here in its own
// words (edits, labels, result line texts), independently of the page
// tables in the calculators, and the harness holds the calculation to it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "calculator_page.h"

namespace zemlix::fuzz {

struct ResultLineLayout {
    std::string_view label;
    std::string_view prefix;
    int precision;
    std::string_view suffix;
};

struct PageLayout {
    const calc::CalculatorPage& page;
    // The edits in the order in which the lines of the fuzz input fill them.
    std::vector<std::string_view> edits;
    // An exactly empty text in one of these gives the missing-values message.
    std::array<std::string_view, 3> required;
    std::string_view prompt;
    std::string_view heading;
    std::vector<ResultLineLayout> resultLines;
    // Whether pow can report its overflow (the square of an input).
    bool usesPow = false;
};

// Splits the input at line feeds into the page's edit texts (missing lines
// are empty, extra ones ignored) and runs the calculation once with the full
// stop and once with the comma.
void fuzzPage(const PageLayout& layout, const std::uint8_t* data, std::size_t size);

}  // namespace zemlix::fuzz
