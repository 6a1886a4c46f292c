// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The network check of what one run of a page shows.
#pragma once

#include "decimal_separator.h"
#include "page_check.h"
#include "page_run.h"

namespace zemlix::cli {

check::PageCheck checkOfRun(const calc::CalculatorPage& page, const PageRun& run,
                            const calc::DecimalSeparator& separator, double powerWatts);

}  // namespace zemlix::cli
