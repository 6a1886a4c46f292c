// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "band_edge.h"

#include <cmath>

#include "brent.h"

namespace zemlix::check {

namespace {

// 32 geometric steps per decade: fine enough that the gain of a
// three-element ladder cannot fall below the level and recover within one
// step, coarse enough that a whole check stays within a few microseconds.
constexpr int kStepsPerSide = 32;
constexpr double kRelativeTolerance = 1e-9;

}  // namespace

std::optional<double> bandEdge(const Ladder& ladder, double hertz, Side side) {
    const double halfGain = 0.5 * ladder.transducerGain(hertz);
    const auto excess = [&](double f) { return ladder.transducerGain(f) - halfGain; };
    const double limit = side == Side::Above ? 10.0 * hertz : hertz / 10.0;
    const double ratio = std::pow(limit / hertz, 1.0 / kStepsPerSide);
    double inside = hertz;
    for (int i = 1; i <= kStepsPerSide; ++i) {
        // The last step lands on the limit itself, not on a rounded power.
        const double outside = i == kStepsPerSide ? limit : inside * ratio;
        if (excess(outside) <= 0.0) {
            return brentRoot(excess, inside, outside, kRelativeTolerance);
        }
        inside = outside;
    }
    return std::nullopt;
}

}  // namespace zemlix::check
