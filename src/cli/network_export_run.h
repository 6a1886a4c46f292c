// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs a page once, as a one-shot run does, and writes the network that its
// results show for other programs: a sweep or a SPICE netlist.
#pragma once

#include <ostream>

#include "decimal_separator.h"
#include "network_export_options.h"
#include "page_commands.h"

namespace zemlix::cli {

// The export goes to `out`. When the page stops, its messages go to `err`
// as a one-shot run's do; when it shows no network that can be built (the
// coil, or a value that is not a positive finite number), one line says
// so. Both give kFailed. A failed write is one line and kUsageError.
int runNetworkExport(const PageCommand& command, const NetworkExportOptions& options,
                     const calc::DecimalSeparator& separator, std::ostream& out, std::ostream& err);

}  // namespace zemlix::cli
