// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pages that zemlix-calc runs, by the names the command line gives
// them, with what their command line and tables are made of.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "calculator_page.h"

namespace zemlix::cli {

struct PageCommand {
    explicit PageCommand(const calc::CalculatorPage& page);

    const calc::CalculatorPage& page() const { return *page_; }
    std::string_view name() const { return page_->name; }

    // Texts go to the page's inputs in their order on the page. The inputs
    // after the last one that the page requires may be left out: the Pi
    // page's quality factor keeps its preset "1".
    std::size_t requiredTexts() const { return requiredTexts_; }
    // How many texts the page takes at the most: one per input.
    std::size_t mostTexts() const { return page_->inputs.size(); }
    // The texts' symbols, those that may be left out in brackets:
    // "f R1 R2 [Q]".
    std::string_view usage() const { return usage_; }

    // Column names of a table, with the units that the pages show.
    std::string_view inputColumn(std::size_t input) const;
    std::string_view resultColumn(std::size_t line) const;

private:
    const calc::CalculatorPage* page_;
    std::size_t requiredTexts_;
    std::string usage_;
};

// Every page in the order of the window's notebook.
std::span<const PageCommand> pageCommands();

// The page named `name`, or nullptr when there is none.
const PageCommand* findPageCommand(std::string_view name);

}  // namespace zemlix::cli
