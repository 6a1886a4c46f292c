// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "network_file.h"

#include <sstream>

#include "check_curves.h"
#include "spice_netlist.h"
#include "sweep_writer.h"

namespace zemlix::app {

// The views refer to string literals, so they stay valid for the whole run. The suffix comes
// without a dot, and a value outside the three enumerators gives an empty view.
std::string_view fileSuffixOf(NetworkFile kind) {
    switch (kind) {
        case NetworkFile::Csv:
            return "csv";
        case NetworkFile::Touchstone:
            return "s2p";
        case NetworkFile::Spice:
            return "cir";
    }
    return {};
}

std::string networkFileBytes(const check::ShownNetwork& network, NetworkFile kind,
                             const calc::DecimalSeparator& separator) {
    // The netlist is made from the ladder, the frequency and the title alone; `separator` and the
    // range from curveRange reach only the two sweep formats.
    if (kind == NetworkFile::Spice) {
        return check::spiceNetlist(network.ladder, network.frequencyMhz, network.title);
    }
    std::ostringstream out;
    check::writeSweep(
        network.ladder, check::curveRange(network.frequencyMhz),
        kind == NetworkFile::Csv ? check::SweepFormat::Csv : check::SweepFormat::Touchstone,
        network.title, separator, out);
    return std::move(out).str();
}

}  // namespace zemlix::app
