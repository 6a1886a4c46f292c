// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The command-line calculator: runs one page's calculation on the texts
// given, as the page's calculate button would on a fresh page, or once for
// every row of a table.
#pragma once

#include <ostream>
#include <span>
#include <string_view>

#include "decimal_separator.h"
#include "exit_status.h"
#include "row_reader.h"
#include "table_input.h"

namespace zemlix::cli {

// `arguments` excludes the program's name. The results heading and the
// non-empty result lines go to `out`, the text of every box the calculation
// shows to `err`, one per line. A table run reads its rows from the file it
// names or from `standardInput`, and writes the table to `out`. A usage
// error is one line on `err`, and so is running out of memory; both give
// kUsageError.
int runCommandLine(std::span<const std::string_view> arguments,
                   const calc::DecimalSeparator& separator, std::ostream& out, std::ostream& err,
                   const ReadBytes& standardInput = cli::standardInput());

}  // namespace zemlix::cli
