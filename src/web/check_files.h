// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The files that the check panel offers of a page's network: the curves'
// sweep as CSV or Touchstone, and a SPICE netlist, exactly as zemlix-calc
// writes them for the same texts (--sweep F/2:4F:351, --spice).
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "decimal_separator.h"
#include "network_files.h"
#include "shown_network.h"

namespace zemlix::web {

struct CheckFileKind {
    std::string_view format;  // what the page asks for
    std::string_view text;    // its button's caption
    check::NetworkFile file;  // what the core writes, and the name's ending
    std::string_view type;    // its media type
};

inline constexpr std::array<CheckFileKind, 3> kCheckFileKinds{{
    {"csv", "CSV", check::NetworkFile::Csv, "text/csv"},
    {"touchstone", "Touchstone (.s2p)", check::NetworkFile::Touchstone, "text/plain"},
    {"spice", "SPICE (.cir)", check::NetworkFile::Spice, "text/plain"},
}};

// The file's text; empty for an unknown format.
std::string checkFileText(const check::ShownNetwork& network, std::string_view format,
                          const calc::DecimalSeparator& separator);

}  // namespace zemlix::web
