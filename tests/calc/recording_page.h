// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A page for the tests: edits and labels as a map of texts, with every write
// and every box recorded in order.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "calculator_page.h"
#include "page_registry.h"
#include "page_view.h"

namespace zemlix::calc::testing {

class RecordingPage final : public PageView {
public:
    std::string_view text(std::string_view control) const override {
        reads.emplace_back(control);
        const auto found = texts.find(control);
        return found == texts.end() ? std::string_view() : std::string_view(found->second);
    }
    void setText(std::string_view control, std::string_view text) override {
        writes.emplace_back(control, text);
        texts.insert_or_assign(std::string(control), std::string(text));
    }
    void showMessage(std::string_view message) override { boxes.emplace_back(message); }
    void showMathError(std::string_view report) override { boxes.emplace_back(report); }

    std::map<std::string, std::string, std::less<>> texts;
    mutable std::vector<std::string> reads;
    std::vector<std::pair<std::string, std::string>> writes;
    // Messages and math-error reports, in the order they were shown.
    std::vector<std::string> boxes;
};

// Every label that a page writes: its prompt, heading and result lines.
inline std::vector<std::string> labelsOf(const CalculatorPage& page) {
    std::vector<std::string> labels = {std::string(page.prompt), std::string(page.heading)};
    for (const ResultLine& line : page.resultLines) {
        labels.emplace_back(line.label);
    }
    return labels;
}

}  // namespace zemlix::calc::testing
