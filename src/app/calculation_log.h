// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Keeps the last calculation of every page as the window ran it, for the
// check window: the number texts of the result lines as the calculators
// write them, and what the page's inputs held.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "calculator_page.h"
#include "shown_calculation.h"

namespace zemlix::app {

class CalculationLog {
public:
    // The calculate button of `page` was pressed: its earlier numbers are
    // no longer what it shows.
    void begin(const calc::CalculatorPage& page);

    // A result line was written with this number text.
    void noteResultNumber(std::string_view label, std::string_view number);

    // The calculation ended, at its end (`completed`) or stopped by a box;
    // `view` still shows the inputs it read.
    void end(const calc::CalculatorPage& page, bool completed, const calc::PageView& view,
             const calc::DecimalSeparator& separator);

    // The last calculation of `page`; none before its first.
    const std::optional<check::ShownCalculation>& last(const calc::CalculatorPage& page) const;

private:
    std::map<std::string, std::string, std::less<>> resultNumbers_;  // by label
    std::map<const calc::CalculatorPage*, std::optional<check::ShownCalculation>> last_;
};

}  // namespace zemlix::app
