// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "table_options.h"

namespace zemlix::cli {

namespace {

// Decides whether the arguments ask for a table and parses them in one pass from left to right.
// Each argument is offered to the check's options first, then tried as --table and --format; the
// first problem ends the parse and is returned as the message. What depends on the whole line is
// tested after the loop.
constexpr std::string_view kTable = "--table";
constexpr std::string_view kFormat = "--format";
constexpr std::string_view kFormatIs = "--format=";

// A lone "-" is no option, so it can follow --table as the file.
bool isOption(std::string_view argument) { return argument.starts_with("--"); }

std::string quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

}  // namespace

bool asksForTable(std::span<const std::string_view> arguments) {
    if (arguments.empty()) {
        return false;
    }
    const std::string_view first = arguments.front();
    return first == kTable || first == kFormat || first.starts_with(kFormatIs);
}

std::variant<TableOptions, std::string> parseTableOptions(
    std::span<const std::string_view> arguments, CheckOptions check) {
    TableOptions options;
    options.check = check;
    bool table = false;
    bool formatGiven = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const auto checkOption = takeCheckOption(arguments, i, options.check);
        if (const auto* problem = std::get_if<std::string>(&checkOption)) {
            return *problem;
        }
        // A count of 0 means the argument is not a check option. Otherwise the loop's own step
        // covers one of those taken: with 2 taken at index 3, i becomes 4 and the loop goes on at
        // 5.
        if (const std::size_t taken = std::get<std::size_t>(checkOption); taken > 0) {
            i += taken - 1;
            continue;
        }
        const std::string_view argument = arguments[i];
        if (argument == kTable) {
            if (table) {
                return std::string("--table is given twice");
            }
            table = true;
            // The file is optional: in "--table --format csv" the next argument is an option, so
            // file stays empty and --format is parsed in its turn.
            if (i + 1 < arguments.size() && !isOption(arguments[i + 1])) {
                options.file = arguments[++i];
            }
            continue;
        }
        std::optional<std::string_view> formatName;
        if (argument == kFormat) {
            if (i + 1 == arguments.size()) {
                return std::string("--format needs a format: tsv, csv or json");
            }
            // Takes the next argument whatever it is: "--format --table" is refused as an unknown
            // format.
            formatName = arguments[++i];
        } else if (argument.starts_with(kFormatIs)) {
            // "--format=csv" gives "csv"; "--format=" gives an empty name, which tableFormatNamed
            // does not know.
            formatName = argument.substr(kFormatIs.size());
        }
        if (formatName) {
            const std::optional<TableFormat> format = tableFormatNamed(*formatName);
            if (!format) {
                return "unknown format " + quoted(*formatName) + "; use tsv, csv or json";
            }
            if (formatGiven) {
                return std::string("--format is given twice");
            }
            formatGiven = true;
            options.format = *format;
            continue;
        }
        if (isOption(argument)) {
            return "unknown option " + quoted(argument);
        }
        return "unexpected argument " + quoted(argument);
    }
    // Known only after the loop, since --format may stand before --table.
    if (!table) {
        return std::string("--format goes with --table");
    }
    if (auto problem = checkOptionsProblem(options.check)) {
        return *std::move(problem);
    }
    return options;
}

}  // namespace zemlix::cli
