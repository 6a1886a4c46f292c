// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculation_log.h"

namespace zemlix::app {

// Forgets the numbers of this page's lines, so that a result the new calculation does not reach is
// recorded as empty rather than with its earlier number.
void CalculationLog::begin(const calc::CalculatorPage& page) {
    for (const calc::ResultLine& line : page.resultLines) {
        if (const auto found = resultNumbers_.find(line.label); found != resultNumbers_.end()) {
            resultNumbers_.erase(found);
        }
    }
}

// A second number for the same label replaces the first.
void CalculationLog::noteResultNumber(std::string_view label, std::string_view number) {
    resultNumbers_.insert_or_assign(std::string(label), std::string(number));
}

void CalculationLog::end(const calc::CalculatorPage& page, bool completed,
                         const calc::PageView& view, const calc::DecimalSeparator& separator) {
    check::ShownCalculation shown{completed, {}, {}, separator};
    for (const calc::PageInput& input : page.inputs) {
        // The texts are read from the view when the calculation ends, in the order of the page's
        // inputs.
        shown.inputTexts.emplace_back(view.text(input.control));
    }
    for (const calc::ResultLine& line : page.resultLines) {
        const auto found = resultNumbers_.find(line.label);
        // A line without a number still takes its place, which keeps the numbers aligned with
        // page.resultLines.
        shown.resultNumbers.push_back(found == resultNumbers_.end() ? std::string()
                                                                    : found->second);
    }
    // Keyed by the page's address, so last() must be given the same page object, not a copy.
    last_.insert_or_assign(&page, std::move(shown));
}

const std::optional<check::ShownCalculation>& CalculationLog::last(
    const calc::CalculatorPage& page) const {
    // Static because a reference to it is returned.
    static const std::optional<check::ShownCalculation> none;
    const auto found = last_.find(&page);
    return found == last_.end() ? none : found->second;
}

}  // namespace zemlix::app
