// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The one list of the calculator pages. Every front end, and every list of
// controls, handlers, commands or columns, is derived from it.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "calculator_page.h"
#include "quantity.h"

namespace zemlix::calc {

// The four pages in notebook order.
std::span<const CalculatorPage* const> calculatorPages();

// The page named `name` ("pi-network"), or nullptr when there is none.
const CalculatorPage* findCalculatorPage(std::string_view name);

// The position among the page's inputs, or among its result lines, of the
// one that stands for `quantity`; none when the page has no such one.
std::optional<std::size_t> inputIndexOf(const CalculatorPage& page, Quantity quantity);
std::optional<std::size_t> resultIndexOf(const CalculatorPage& page, Quantity quantity);

}  // namespace zemlix::calc
