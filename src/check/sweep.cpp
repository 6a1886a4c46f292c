// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sweep.h"

#include <cmath>

#include "portable_arithmetic.h"
#include "printed_analysis.h"

namespace zemlix::check {

std::vector<double> sweepFrequencies(const SweepRange& range) {
    std::vector<double> frequencies;
    frequencies.reserve(range.points);
    if (range.points == 1) {
        frequencies.push_back(range.fromMhz);
    }
    if (range.points < 2) {
        return frequencies;
    }
    // Exact at both ends and monotonic in between, so the last point is TO
    // itself and the points never step backwards.
    const double last = static_cast<double>(range.points - 1);
    for (std::size_t i = 0; i < range.points; ++i) {
        frequencies.push_back(
            interpolate(range.fromMhz, range.toMhz, static_cast<double>(i) / last));
    }
    return frequencies;
}

SweepPoint sweepPoint(const Ladder& ladder, double mhz) {
    const double hertz = mhz * 1e6;
    const Complex z = ladder.inputImpedance(hertz);
    const double swr = standingWaveRatio(reflectionMagnitude(z, ladder.sourceOhms));
    return {mhz, z, swr, decibels(ladder.transducerGain(hertz))};
}

}  // namespace zemlix::check
