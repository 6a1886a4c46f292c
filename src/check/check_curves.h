// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The curves that a front end draws beside a page's check, computed here so
// that every front end draws the same points: the SWR of the network as
// shown and of the matched one around f, and their transfer up to the
// third harmonic, on one set of frequencies.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "page_check.h"
#include "sweep.h"

namespace zemlix::check {

// From f/2 to 4f in steps of f/100, so that f, 2f and 3f are points of it.
inline constexpr std::size_t kCurvePoints = 351;
SweepRange curveRange(double frequencyMhz);

// The point of the curves at n·f, for n from 1 to 4: where a plot marks f
// and its harmonics.
constexpr std::size_t harmonicPoint(std::size_t n) { return 100 * n - 50; }

struct CheckCurves {
    double frequencyMhz;      // f
    std::vector<double> mhz;  // the frequencies of every curve, f/2 … 4f
    // Empty when the network as shown cannot be built of its values.
    std::vector<double> printedSwr;
    std::vector<double> printedTransferDb;
    // Empty when there is no matched design.
    std::vector<double> matchedSwr;
    std::vector<double> matchedTransferDb;
};

// Absent when the check has no network (the coil, a calculation that
// stopped, f, R1 or R2 not positive).
std::optional<CheckCurves> checkCurves(const PageCheck& check);

}  // namespace zemlix::check
