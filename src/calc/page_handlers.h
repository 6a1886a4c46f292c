// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The handlers that the designed layouts bind to the pages' trigger edits
// and calculate buttons, by name, with what each does to its page. A name
// is the control's and its event's: the trigger's "Change" ("Edit7Change")
// and the button's "Click" ("Button4Click"). Every front end runs these;
// the other handlers (About, exit) are its own.
#pragma once

#include <optional>
#include <string_view>

#include "calculator_page.h"

namespace zemlix::calc {

enum class PageAction {
    TriggerChange,  // the page's trigger input changed: the prompt
    Calculate,      // the page's calculate button
};

struct PageHandler {
    const CalculatorPage* page;
    PageAction action;

    // Does to the page what the handler does. As CalculatorPage::calculate,
    // lets conversion errors and floating-point traps propagate.
    CalculationOutcome run(PageView& view, const DecimalSeparator& separator) const;
};

// The page handler named `name`, or none when it is not one.
std::optional<PageHandler> findPageHandler(std::string_view name);

}  // namespace zemlix::calc
