// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a built ladder does at one frequency with its load attached.
#pragma once

#include <complex>
#include <optional>

#include "ladder.h"
#include "network_check.h"

namespace zemlix::check {

// |Γ| of `impedance` against a real reference, at most 1 (rounding could
// push a lossless ladder's slightly past it).
double reflectionMagnitude(Complex impedance, double referenceOhms);

// (1 + |Γ|)/(1 − |Γ|), infinite for total reflection.
double standingWaveRatio(double reflection);

// The analysis at `hertz`, with the element stresses for `powerWatts` in the
// load and, when asked, the loaded Q of the network's one series inductor.
// Absent when any of its numbers would be NaN, as happens when the values
// overflow or underflow double.
std::optional<PrintedAnalysis> analyseLadder(const Ladder& ladder, double hertz, double powerWatts,
                                             bool withLoadedQ);

}  // namespace zemlix::check
