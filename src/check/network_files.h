// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The files of a page's network that the check window and the check panel
// offer, byte for byte what zemlix-calc writes for the same texts: the
// sweep of the check's curves as CSV or Touchstone (--sweep F/2:4F:351),
// and the SPICE netlist (--spice).
#pragma once

#include <string>
#include <string_view>

#include "decimal_separator.h"
#include "shown_network.h"

namespace zemlix::check {

enum class NetworkFile { Csv, Touchstone, Spice };

// The usual ending of such a file's name, without the dot.
std::string_view fileSuffixOf(NetworkFile kind);

std::string networkFileText(const ShownNetwork& network, NetworkFile kind,
                            const calc::DecimalSeparator& separator);

}  // namespace zemlix::check
