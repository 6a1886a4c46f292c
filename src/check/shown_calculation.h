// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What one run of a page's calculation left on the page: whether it ran to
// its end, the texts of the page's inputs it read and the number text of
// every result line it wrote, with the separator those were read and
// written with. The window and the browser keep each page's last one, and
// check it later, whatever the separator is by then.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "calculator_page.h"
#include "decimal_separator.h"
#include "page_check.h"
#include "shown_network.h"

namespace zemlix::check {

struct ShownCalculation {
    bool completed = false;
    std::vector<std::string> inputTexts;     // in the order of the page's inputs
    std::vector<std::string> resultNumbers;  // in line order; empty where not written
    calc::DecimalSeparator separator;
};

// Reads the texts with the calculation's own separator.
PageCheck checkPage(const calc::CalculatorPage& page, const ShownCalculation& calculation,
                    double powerWatts);

// The network that a completed calculation's values build; none for a page
// that stopped, or whose values build none.
std::optional<ShownNetwork> shownNetworkOf(const calc::CalculatorPage& page,
                                           const ShownCalculation& calculation);

}  // namespace zemlix::check
