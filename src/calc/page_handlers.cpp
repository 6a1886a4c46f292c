// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "page_handlers.h"

#include <algorithm>
#include <array>

namespace zemlix::calc {

namespace {

using enum PageAction;

const std::array<PageHandler, 8> kPageHandlers = {{
    {"Edit3Change", inputFilterPage, TriggerChange},
    {"Button1Click", inputFilterPage, Calculate},
    {"Edit7Change", tNetworkPage, TriggerChange},
    {"Button4Click", tNetworkPage, Calculate},
    {"Edit10Change", piNetworkPage, TriggerChange},
    {"Button6Click", piNetworkPage, Calculate},
    {"Edit14Change", coilPage, TriggerChange},
    {"Button8Click", coilPage, Calculate},
}};

}  // namespace

CalculationOutcome PageHandler::run(PageView& view, const DecimalSeparator& separator) const {
    if (action == TriggerChange) {
        page().triggerChanged(view);
        return CalculationOutcome::Completed;
    }
    return page().calculate(view, separator);
}

const PageHandler* findPageHandler(std::string_view name) {
    const auto found =
        std::find_if(kPageHandlers.begin(), kPageHandlers.end(),
                     [name](const PageHandler& handler) { return handler.name == name; });
    return found == kPageHandlers.end() ? nullptr : &*found;
}

}  // namespace zemlix::calc
