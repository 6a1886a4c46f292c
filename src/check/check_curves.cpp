// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "check_curves.h"

namespace zemlix::check {

namespace {

// Samples SWR and transfer over frequency for up to two ladders, one built from the shown values
// and one from the matched design. Both sweeps walk the same frequency list and append one point
// per entry, so an index means the same frequency in each curve that is not empty.
void sweepInto(const Ladder& ladder, const std::vector<double>& mhz, std::vector<double>& swr,
               std::vector<double>& transferDb) {
    for (const double frequency : mhz) {
        const SweepPoint point = sweepPoint(ladder, frequency);
        swr.push_back(point.swr);
        transferDb.push_back(point.transferDb);
    }
}

}  // namespace

// For f = 7 MHz this is 3.5 to 28 MHz; 350 intervals of 0.07 MHz put f itself at index 50, where
// harmonicPoint(1) expects it.
SweepRange curveRange(double frequencyMhz) {
    return {frequencyMhz / 2.0, 4.0 * frequencyMhz, kCurvePoints};
}

std::optional<CheckCurves> checkCurves(const PageCheck& check) {
    if (!check.network || !check.networkInputs) {
        return std::nullopt;
    }
    const NetworkInputs& inputs = *check.networkInputs;
    CheckCurves curves{
        inputs.frequencyMhz, sweepFrequencies(curveRange(inputs.frequencyMhz)), {}, {}, {}, {}};
    const auto ladderOf = [&inputs](const std::vector<double>& values) {
        return buildLadder(inputs.topology, inputs.r1Ohms, inputs.r2Ohms, values);
    };
    // The presence of the analysis serves as the test that the shown values make a usable ladder.
    if (check.network->printed) {
        sweepInto(ladderOf(inputs.shown), curves.mhz, curves.printedSwr, curves.printedTransferDb);
    }
    const MatchedDesign& matched = check.network->matched;
    if (!matched.values.empty() && matched.swr) {
        sweepInto(ladderOf(matched.values), curves.mhz, curves.matchedSwr,
                  curves.matchedTransferDb);
    }
    return curves;
}

}  // namespace zemlix::check
