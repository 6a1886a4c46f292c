// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where a table's rows come from: a file, or standard input.
#pragma once

#include <string_view>

#include "row_reader.h"

namespace zemlix::cli {

// Opens the file at `path` for reading. Throws InputError, naming the file
// and the reason, when it cannot be opened or is a folder.
ReadBytes openInputFile(std::string_view path);

// Reads standard input as it comes, so that rows typed or piped in get
// their results without waiting for the end of the input.
ReadBytes standardInput();

}  // namespace zemlix::cli
