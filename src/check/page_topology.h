// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Which network a page computes.
#pragma once

#include <optional>

#include "calculator_page.h"
#include "network_check.h"

namespace zemlix::check {

// None for a page that computes no network (the coil).
std::optional<Topology> topologyOf(const calc::CalculatorPage& page);

}  // namespace zemlix::check
