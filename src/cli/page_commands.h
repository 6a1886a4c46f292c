// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pages that zemlix-calc runs, by the names the command line gives them.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "calculator_page.h"

namespace zemlix::cli {

struct PageCommand {
    std::string_view name;
    const calc::CalculatorPage& (*page)();
    // Texts go to the page's inputs in their order on the page; the Pi
    // page's last text may be left out, leaving the preset "1".
    std::size_t requiredTexts;
    std::string_view usage;
    // Column names of a table: one per input, one per result line.
    std::array<std::string_view, 4> inputColumns;   // unused ones empty
    std::array<std::string_view, 3> resultColumns;  // unused ones empty

    // How many texts the page takes at the most: one per input.
    std::size_t mostTexts() const { return page().inputs.size(); }
};

// Every page in the order of the window's notebook.
std::span<const PageCommand> pageCommands();

// The page named `name`, or nullptr when there is none.
const PageCommand* findPageCommand(std::string_view name);

}  // namespace zemlix::cli
