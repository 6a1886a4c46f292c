// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The values that match R1 to R2 with a page's topology, computed with true
// 2π and without the pages' single-precision rounding.
#pragma once

#include "network_check.h"

namespace zemlix::check {

// The least Q with which a Pi-network can match R1 to R2: √(max/min − 1).
double piMinimumQ(double r1Ohms, double r2Ohms);

// For positive finite f, R1 and R2; the SWR comes from analysing the
// matched ladder.
MatchedDesign matchedDesign(const NetworkInputs& inputs);

}  // namespace zemlix::check
