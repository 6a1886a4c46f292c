// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the check reads of a page after its calculation: the inputs from the
// texts of its edits and the values from the number texts of its result
// lines, each read as the page reads a number. The check works on what the
// page shows, since that is what a user builds.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "calculator_page.h"
#include "decimal_separator.h"
#include "network_check.h"

namespace zemlix::check {

// The network of a matching page as its texts give it: `inputTexts` in the
// order of the page's inputs, `resultNumbers` in the order of its result
// lines. Absent for the coil page, or when a text needed is no number;
// numbers that are no positive finite values are passed on for the check
// to refuse.
std::optional<NetworkInputs> shownNetwork(const calc::CalculatorPage& page,
                                          std::span<const std::string_view> inputTexts,
                                          std::span<const std::string_view> resultNumbers,
                                          const calc::DecimalSeparator& separator);

// The same for the coil page; absent for the others.
std::optional<CoilInputs> shownCoil(const calc::CalculatorPage& page,
                                    std::span<const std::string_view> inputTexts,
                                    std::span<const std::string_view> resultNumbers,
                                    const calc::DecimalSeparator& separator);

}  // namespace zemlix::check
