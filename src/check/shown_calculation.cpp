// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shown_calculation.h"

#include <string_view>
#include <utility>
#include <variant>

namespace zemlix::check {

namespace {

// Adapts a stored calculation, which owns its texts, to the functions that take views of them. The
// views made here point into the calculation's strings, and the vectors holding them last just
// until the call they are passed to has returned.
std::vector<std::string_view> viewsOf(const std::vector<std::string>& texts) {
    return {texts.begin(), texts.end()};
}

}  // namespace

PageCheck checkPage(const calc::CalculatorPage& page, const ShownCalculation& calculation,
                    double powerWatts) {
    return checkPage(page, calculation.completed, viewsOf(calculation.inputTexts),
                     viewsOf(calculation.resultNumbers), calculation.separator, powerWatts);
}

std::optional<ShownNetwork> shownNetworkOf(const calc::CalculatorPage& page,
                                           const ShownCalculation& calculation) {
    // The call below is not told whether the calculation completed, so a stopped one has to be
    // turned away first.
    if (!calculation.completed) {
        return std::nullopt;
    }
    auto network = shownNetworkOf(page, viewsOf(calculation.inputTexts),
                                  viewsOf(calculation.resultNumbers), calculation.separator);
    if (auto* shown = std::get_if<ShownNetwork>(&network)) {
        return std::move(*shown);
    }
    return std::nullopt;
}

}  // namespace zemlix::check
