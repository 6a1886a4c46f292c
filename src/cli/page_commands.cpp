// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "page_commands.h"

#include <algorithm>
#include <vector>

#include "page_registry.h"

namespace zemlix::cli {

namespace {

// One past the last input that the missing-values check tests.
std::size_t countRequiredTexts(const calc::CalculatorPage& page) {
    // Wraps each calculator page as a command with its usage line and column names, and finds
    // commands by name. The number of required texts is worked out first, since the usage line
    // puts brackets around the inputs past it. The list is built at the first call and then
    // shared.
    std::size_t count = 0;
    for (std::size_t i = 0; i < page.inputs.size(); ++i) {
        if (std::find(page.required.begin(), page.required.end(), page.inputs[i].control) !=
            page.required.end()) {
            // The last match wins, so an input that is not required but stands before a required
            // one must be given too. With only the first and third of four inputs required, the
            // count is 3.
            count = i + 1;
        }
    }
    return count;
}

std::string usageOf(const calc::CalculatorPage& page, std::size_t requiredTexts) {
    std::string usage;
    for (std::size_t i = 0; i < page.inputs.size(); ++i) {
        const std::string_view symbol = calc::namesOf(page.inputs[i].quantity).symbol;
        usage += i == 0 ? "" : " ";
        usage += i < requiredTexts ? std::string(symbol) : "[" + std::string(symbol) + "]";
    }
    return usage;
}

}  // namespace

// `usage_` is made from `requiredTexts_`, so that member must stay declared before it.
PageCommand::PageCommand(const calc::CalculatorPage& page)
    : page_(&page),
      requiredTexts_(countRequiredTexts(page)),
      usage_(usageOf(page, requiredTexts_)) {}

std::string_view PageCommand::inputColumn(std::size_t input) const {
    // `at` throws for an index past the page's inputs.
    return calc::namesOf(page_->inputs.at(input).quantity).column;
}

std::string_view PageCommand::resultColumn(std::size_t line) const {
    return calc::namesOf(page_->resultLines.at(line).quantity).column;
}

std::span<const PageCommand> pageCommands() {
    // The vector never changes once built, so spans and pointers into it, such as those of
    // `findPageCommand`, stay valid.
    static const std::vector<PageCommand> commands = [] {
        std::vector<PageCommand> all;
        for (const calc::CalculatorPage* page : calc::calculatorPages()) {
            all.emplace_back(*page);
        }
        return all;
    }();
    return commands;
}

const PageCommand* findPageCommand(std::string_view name) {
    const auto commands = pageCommands();
    const auto found =
        std::find_if(commands.begin(), commands.end(),
                     [name](const PageCommand& command) { return command.name() == name; });
    return found == commands.end() ? nullptr : &*found;
}

}  // namespace zemlix::cli
