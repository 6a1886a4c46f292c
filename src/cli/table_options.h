// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The options of a table run: --table [FILE] and --format NAME, in any
// order after the page's name.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "check_options.h"
#include "table_writer.h"

namespace zemlix::cli {

struct TableOptions {
    std::optional<std::string_view> file;  // none, or "-", for standard input
    TableFormat format = TableFormat::Tsv;
    CheckOptions check;
};

// Whether the arguments after the page's name make a table run rather than
// a one-shot run: they start with --table or --format. Anything else stays a
// one-shot run exactly as before, even a text that begins with "--": such a
// text may never be converted (an empty text stops the page first), so its
// run keeps its own messages and status.
bool asksForTable(std::span<const std::string_view> arguments);

// The options, or what is wrong with them. `check` holds the check's
// options given before the table's, and the table may add to them.
std::variant<TableOptions, std::string> parseTableOptions(
    std::span<const std::string_view> arguments, CheckOptions check = {});

}  // namespace zemlix::cli
