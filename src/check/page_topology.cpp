// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "page_topology.h"

namespace zemlix::check {

// By name, not by address: the check window's module has pages of its own
// and checks the program's.
std::optional<Topology> topologyOf(const calc::CalculatorPage& page) {
    if (page.name == calc::inputFilterPage().name) {
        return Topology::InputFilter;
    }
    if (page.name == calc::tNetworkPage().name) {
        return Topology::TNetwork;
    }
    if (page.name == calc::piNetworkPage().name) {
        return Topology::PiNetwork;
    }
    return std::nullopt;
}

}  // namespace zemlix::check
