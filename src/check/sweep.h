// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A ladder's response over a band of evenly spaced frequencies: what a
// user plots to see how sharp the match is and how far it carries.
#pragma once

#include <cstddef>
#include <vector>

#include "ladder.h"

namespace zemlix::check {

// `points` frequencies from `fromMhz` to `toMhz`, both included. One point
// is `fromMhz` alone.
struct SweepRange {
    double fromMhz;
    double toMhz;
    std::size_t points;
};

struct SweepPoint {
    double mhz;
    Complex inputImpedance;  // ohms, with the load attached
    double swr;              // against the source resistance; infinite at total reflection
    double transferDb;       // transducer gain
};

// The range's frequencies in MHz, in order: evenly spaced, the first
// exactly fromMhz and the last exactly toMhz. Empty when points is 0.
std::vector<double> sweepFrequencies(const SweepRange& range);

// The ladder's response at `mhz`.
SweepPoint sweepPoint(const Ladder& ladder, double mhz);

}  // namespace zemlix::check
