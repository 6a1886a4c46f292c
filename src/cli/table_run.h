// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A table run: the page once per row of the input, each row on a fresh page
// exactly as a one-shot run with the row's texts, written out as it goes.
#pragma once

#include <ostream>

#include "decimal_separator.h"
#include "page_commands.h"
#include "row_reader.h"
#include "table_options.h"

namespace zemlix::cli {

// Returns kCompleted when every row ran to its end, kFailed when any row
// stopped with a message or an error, kUsageError when the input cannot be
// read or the table cannot be written (the reason goes to `err`). Throws
// std::bad_alloc when a row does not fit into the memory, after writing out
// the rows before it.
int runTable(const PageCommand& command, const TableOptions& options,
             const calc::DecimalSeparator& separator, const ReadBytes& standardInput,
             std::ostream& out, std::ostream& err);

}  // namespace zemlix::cli
