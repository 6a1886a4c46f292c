// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One run of a page's calculate button on a page whose labels all show an
// earlier text, and what it must leave behind.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "error_box_text.h"
#include "exceptions.h"
#include "recording_page.h"

namespace zemlix::calc::testing {

inline constexpr std::string_view kEarlierText = "(earlier text)";

struct PageCase {
    std::string name;
    const CalculatorPage& (*page)();
    std::vector<std::pair<std::string, std::string>> inputs;
    // Labels of any page with their new texts; every other label must still
    // show the earlier text.
    std::map<std::string, std::string> changed;
    // Math-error reports and messages shown, in order.
    std::vector<std::string> boxes = {};
    // The application error box's text, empty when the calculation ends well.
    std::string error = {};
};

inline std::ostream& operator<<(std::ostream& out, const PageCase& c) { return out << c.name; }

inline void runPageCase(const PageCase& c, const DecimalSeparator& separator) {
    RecordingPage view;
    for (const CalculatorPage* page : calculatorPages()) {
        for (const std::string& label : labelsOf(*page)) {
            view.texts[label] = kEarlierText;
        }
    }
    for (const auto& [edit, text] : c.inputs) {
        view.texts[edit] = text;
    }
    std::string error;
    try {
        c.page().calculate(view, separator);
    } catch (const Exception& e) {
        error = errorBoxText(e.message());
    }
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(view.boxes, c.boxes);
    for (const CalculatorPage* page : calculatorPages()) {
        for (const std::string& label : labelsOf(*page)) {
            const auto expected = c.changed.find(label);
            EXPECT_EQ(view.text(label),
                      expected == c.changed.end() ? std::string(kEarlierText) : expected->second)
                << label;
        }
    }
}

}  // namespace zemlix::calc::testing
