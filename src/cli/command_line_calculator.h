// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The command-line calculator: runs one page's calculation on the texts
// given, as the page's calculate button would on a fresh page.
#pragma once

#include <ostream>
#include <span>
#include <string_view>

#include "decimal_separator.h"

namespace zemlix::cli {

enum ExitStatus { kCompleted = 0, kFailed = 1, kUsageError = 2 };

// `arguments` excludes the program's name. The results heading and the
// non-empty result lines go to `out`, the text of every box the calculation
// shows to `err`, one per line.
int runCommandLine(std::span<const std::string_view> arguments,
                   const calc::DecimalSeparator& separator, std::ostream& out, std::ostream& err);

}  // namespace zemlix::cli
