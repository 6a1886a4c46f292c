// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "page_registry.h"

#include <algorithm>

namespace zemlix::calc {

namespace {

// Finds pages by name, and a page's inputs or result lines by quantity, through one linear search
// that gives the position of the first match or none. The pages come from one fixed array, so its
// order is what callers of calculatorPages see.
template <typename Items, typename Matches>
std::optional<std::size_t> indexWhere(const Items& items, Matches matches) {
    const auto found = std::find_if(items.begin(), items.end(), matches);
    if (found == items.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(found - items.begin());
}

}  // namespace

std::span<const CalculatorPage* const> calculatorPages() {
    // Static because the returned span only points at the array, which must outlive the call; it
    // is filled on the first call.
    static const std::array<const CalculatorPage*, 4> pages = {&inputFilterPage(), &tNetworkPage(),
                                                               &piNetworkPage(), &coilPage()};
    return pages;
}

const CalculatorPage* findCalculatorPage(std::string_view name) {
    const auto pages = calculatorPages();
    const auto index =
        indexWhere(pages, [name](const CalculatorPage* page) { return page->name == name; });
    return index ? pages[*index] : nullptr;
}

std::optional<std::size_t> inputIndexOf(const CalculatorPage& page, Quantity quantity) {
    return indexWhere(page.inputs,
                      [quantity](const PageInput& input) { return input.quantity == quantity; });
}

// Quantities are compared, not symbols: a line for L1AndL2 is not found under L1, though namesOf
// gives both the symbol "L1".
std::optional<std::size_t> resultIndexOf(const CalculatorPage& page, Quantity quantity) {
    return indexWhere(page.resultLines,
                      [quantity](const ResultLine& line) { return line.quantity == quantity; });
}

}  // namespace zemlix::calc
