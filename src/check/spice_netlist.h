// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The network as shown, with its source and load, as a SPICE netlist that
// `ngspice -b` runs as it stands: the check of a page's values by a
// simulator that nobody here wrote.
#pragma once

#include <string>
#include <string_view>

#include "ladder.h"

namespace zemlix::check {

// The netlist of `ladder` at `frequencyMhz`, titled `title` (made ASCII).
// Nodes: `src` carries the source's open-circuit voltage, 1 V AC; R1 joins
// it to `in`, port 1; the elements follow in schematic order, each series
// element ending on a node `n1`, `n2`, ... and the last one on `out`, port
// 2, where R2 is the load. Element values are the doubles' exact texts.
//
// Its control block first analyses f alone and prints, to 15 digits, the
// node voltages, the input impedance `zin` and the transducer gain
// `transfer_db`; then the same two from f/10 to 10·f, and quits.
std::string spiceNetlist(const Ladder& ladder, double frequencyMhz, std::string_view title);

}  // namespace zemlix::check
