// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Everything that the page's check panel shows for one page, written here
// so that the page only places it: its texts, the check's lines, the shown
// values beside the matched ones, the plot and the files on offer.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "decimal_separator.h"
#include "web_pages.h"

namespace zemlix::web {

// The panel's state: "none" before the page's first calculation, "stopped"
// while its results come from a calculation that stopped, "checked" after
// one that ran to its end.
//   {"title", "powerLabel", "defaultPower", "filesLabel", "state", "notice", "lines": [...],
//    "comparison": {"caption", "head": [3], "rows": [[3]...]} or null,
//    "plot": (see check_plot.h) or null,
//    "files": [{"format", "text", "name", "type"}...]}
// `powerText` is the power field's text; one that is no positive number
// leaves the voltages and currents out, as the check's lines then say.
std::string checkPanelJson(const WebPages& pages, std::size_t pageIndex,
                           const calc::DecimalSeparator& separator, std::string_view powerText);

}  // namespace zemlix::web
