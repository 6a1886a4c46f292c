// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "page_topology.h"

namespace zemlix::check {

std::optional<Topology> topologyOf(const calc::CalculatorPage& page) {
    if (&page == &calc::inputFilterPage()) {
        return Topology::InputFilter;
    }
    if (&page == &calc::tNetworkPage()) {
        return Topology::TNetwork;
    }
    if (&page == &calc::piNetworkPage()) {
        return Topology::PiNetwork;
    }
    return std::nullopt;
}

}  // namespace zemlix::check
