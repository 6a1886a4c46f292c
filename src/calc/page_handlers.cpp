// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "page_handlers.h"

#include "page_registry.h"

namespace zemlix::calc {

namespace {

// Splits a handler name into a component name and an event suffix, finds the page that owns the
// component, and runs the matching action on a view. With the coil page's names, "Edit14Change"
// matches its trigger and "Button8Click" its button.
constexpr std::string_view kChangeEvent = "Change";
constexpr std::string_view kClickEvent = "Click";

}  // namespace

CalculationOutcome PageHandler::run(PageView& view, const DecimalSeparator& separator) const {
    if (action == PageAction::TriggerChange) {
        page->triggerChanged(view);
        // A change yields no outcome of its own, so Completed is reported once triggerChanged
        // returns.
        return CalculationOutcome::Completed;
    }
    return page->calculate(view, separator);
}

std::optional<PageHandler> findPageHandler(std::string_view name) {
    for (const CalculatorPage* page : calculatorPages()) {
        // The suffix test must come first: for a shorter name the size subtraction would wrap
        // around.
        if (name.ends_with(kChangeEvent) &&
            name.substr(0, name.size() - kChangeEvent.size()) == page->trigger) {
            return PageHandler{page, PageAction::TriggerChange};
        }
        if (name.ends_with(kClickEvent) &&
            name.substr(0, name.size() - kClickEvent.size()) == page->button) {
            return PageHandler{page, PageAction::Calculate};
        }
    }
    return std::nullopt;
}

}  // namespace zemlix::calc
