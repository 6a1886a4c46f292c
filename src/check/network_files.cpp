// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "network_files.h"

#include "check_curves.h"
#include "spice_netlist.h"
#include "sweep_writer.h"

namespace zemlix::check {

// Picks the writer for the requested kind of file: the netlist comes back whole, while the CSV and
// Touchstone sweeps are gathered piece by piece into one string.
std::string_view fileSuffixOf(NetworkFile kind) {
    switch (kind) {
        case NetworkFile::Csv:
            return "csv";
        case NetworkFile::Touchstone:
            return "s2p";
        case NetworkFile::Spice:
            return "cir";
    }
    // Reached only by a value outside the enumeration, as the switch returns for all three kinds.
    return {};
}

std::string networkFileText(const ShownNetwork& network, NetworkFile kind,
                            const calc::DecimalSeparator& separator) {
    // The netlist is written without the separator, which only the sweep branch passes on.
    if (kind == NetworkFile::Spice) {
        return spiceNetlist(network.ladder, network.frequencyMhz, network.title);
    }
    std::string text;
    writeSweep(network.ladder, curveRange(network.frequencyMhz),
               kind == NetworkFile::Csv ? SweepFormat::Csv : SweepFormat::Touchstone, network.title,
               separator, [&text](std::string_view piece) { text += piece; });
    return text;
}

}  // namespace zemlix::check
