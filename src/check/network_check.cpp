// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "network_check.h"

#include <algorithm>
#include <cmath>

#include "matched_design.h"
#include "positive_finite.h"
#include "printed_analysis.h"

namespace zemlix::check {

namespace {

// Rejects an unusable frequency or termination first, then fills in two independent results: the
// analysis of the shown values, if their count and range allow it, and the matched design.
std::size_t valueCount(Topology topology) { return topology == Topology::TNetwork ? 2 : 3; }

}  // namespace

std::optional<NetworkCheck> checkNetwork(const NetworkInputs& inputs, double powerWatts) {
    if (!isPositiveFinite(inputs.frequencyMhz) || !isPositiveFinite(inputs.r1Ohms) ||
        !isPositiveFinite(inputs.r2Ohms)) {
        return std::nullopt;
    }
    NetworkCheck check;
    const bool shownValid = inputs.shown.size() == valueCount(inputs.topology) &&
                            std::all_of(inputs.shown.begin(), inputs.shown.end(), isPositiveFinite);
    if (shownValid) {
        const Ladder ladder =
            buildLadder(inputs.topology, inputs.r1Ohms, inputs.r2Ohms, inputs.shown);
        check.printed = analyseLadder(ladder, inputs.frequencyMhz * 1e6, powerWatts,
                                      inputs.topology == Topology::PiNetwork);
        // Set even when the analysis succeeds, since it has a meaning only while printed is empty;
        // the values themselves have passed their test by now.
        check.whyNotPrinted = Unanalysable::OutOfRange;
    }
    // Computed even when the shown values are unusable, because it rests on f, R1, R2 and Q
    // instead.
    check.matched = matchedDesign(inputs);
    return check;
}

}  // namespace zemlix::check
