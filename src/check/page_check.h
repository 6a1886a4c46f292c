// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The check of one page after its calculation, from the texts the page
// shows, and the lines that every front end shows for it.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calculator_page.h"
#include "decimal_separator.h"
#include "network_check.h"

namespace zemlix::check {

// The power delivered into R2 for the elements' voltages and currents,
// when none is asked for.
inline constexpr double kDefaultPowerWatts = 100.0;

struct PageCheck {
    const calc::CalculatorPage* page = nullptr;
    double powerWatts = kDefaultPowerWatts;
    // What the texts give; absent when the page's calculation stopped.
    std::optional<NetworkInputs> networkInputs;
    std::optional<CoilInputs> coilInputs;
    // The checks themselves; absent where the inputs allow none.
    std::optional<NetworkCheck> network;
    std::optional<CoilCheck> coil;

    // Whether there is anything to show of a check.
    bool ran() const { return network.has_value() || coil.has_value(); }
};

// Checks a page whose calculation `completed` (ran to its end without a
// box), or not, with the texts of its inputs in page order and the number
// texts of its result lines in line order.
PageCheck checkPage(const calc::CalculatorPage& page, bool completed,
                    std::span<const std::string_view> inputTexts,
                    std::span<const std::string_view> resultNumbers,
                    const calc::DecimalSeparator& separator, double powerWatts);

// The check's lines, in Russian, numbers with the separator given.
std::vector<std::string> checkLines(const PageCheck& check,
                                    const calc::DecimalSeparator& separator);

}  // namespace zemlix::check
