// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The handlers that the designed layouts bind to the pages' trigger edits
// and calculate buttons, by name, with what each does to its page. Every
// front end runs these; the other handlers (About, exit) are its own.
#pragma once

#include <string_view>

#include "calculator_page.h"

namespace zemlix::calc {

enum class PageAction {
    TriggerChange,  // the page's trigger input changed: the prompt
    Calculate,      // the page's calculate button
};

struct PageHandler {
    std::string_view name;  // as the layouts bind it: "Edit7Change", "Button4Click"
    const CalculatorPage& (*page)();
    PageAction action;

    // Does to the page what the handler does. As CalculatorPage::calculate,
    // lets conversion errors and floating-point traps propagate.
    CalculationOutcome run(PageView& view, const DecimalSeparator& separator) const;
};

// The page handler named `name`, or nullptr when it is not one.
const PageHandler* findPageHandler(std::string_view name);

}  // namespace zemlix::calc
