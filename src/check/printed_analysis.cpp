// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "printed_analysis.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "band_edge.h"
#include "portable_arithmetic.h"
#include "positive_finite.h"

namespace zemlix::check {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct Stresses {
    std::vector<ElementStress> elements;
    std::optional<double> loadedQ;
};

// Walks from the load back to port 1 with 1 W in the load: the RMS voltage
// across and the current through each element, then scales to the power
// asked (voltages and currents grow with its square root). The loaded Q
// is the series inductor's reactive power over the load power, which does
// not depend on the power.
Stresses stresses(const Ladder& ladder, double hertz, double powerWatts, bool withLoadedQ) {
    const double w = Ladder::omega(hertz);
    Complex voltage{std::sqrt(ladder.loadOhms)};
    Complex current = voltage / ladder.loadOhms;
    std::vector<ElementStress> reversed;
    Stresses result;
    for (auto element = ladder.elements.rbegin(); element != ladder.elements.rend(); ++element) {
        double rmsVoltage;
        double rmsCurrent;
        if (element->placement == Placement::Series) {
            const Complex z = Ladder::impedance(*element, w);
            rmsVoltage = magnitude(current * z);
            rmsCurrent = magnitude(current);
            voltage += current * z;
            if (withLoadedQ && element->part == Part::Inductor) {
                result.loadedQ = rmsCurrent * rmsCurrent * std::abs(z.imag());
            }
        } else {
            const Complex y = Ladder::admittance(*element, w);
            rmsVoltage = magnitude(voltage);
            rmsCurrent = magnitude(voltage * y);
            current += voltage * y;
        }
        reversed.push_back({element->name, rmsVoltage, rmsCurrent});
    }
    if (isPositiveFinite(powerWatts)) {
        const double scale = std::sqrt(powerWatts);
        for (auto stress = reversed.rbegin(); stress != reversed.rend(); ++stress) {
            result.elements.push_back({stress->name,
                                       std::numbers::sqrt2 * stress->peakVoltage * scale,
                                       stress->rmsCurrent * scale});
        }
    }
    return result;
}

bool hasNaN(const PrintedAnalysis& a) {
    bool nan = std::isnan(a.reflection) || std::isnan(a.swr) || std::isnan(a.returnLossDb) ||
               std::isnan(a.mismatchLossDb) || std::isnan(a.transferDb) ||
               std::isnan(a.secondHarmonicDb) || std::isnan(a.thirdHarmonicDb) ||
               (a.loadedQ && std::isnan(*a.loadedQ));
    for (const ElementStress& e : a.elements) {
        nan = nan || std::isnan(e.peakVoltage) || std::isnan(e.rmsCurrent);
    }
    return nan;
}

}  // namespace

double reflectionMagnitude(Complex impedance, double referenceOhms) {
    // Smith's quotient keeps impedances near the top of the double range
    // from overflowing; a NaN stays NaN for the caller.
    const double reflection =
        magnitude(quotient(impedance - referenceOhms, impedance + referenceOhms));
    return reflection > 1.0 ? 1.0 : reflection;
}

double standingWaveRatio(double reflection) {
    return reflection >= 1.0 ? kInfinity : (1.0 + reflection) / (1.0 - reflection);
}

std::optional<PrintedAnalysis> analyseLadder(const Ladder& ladder, double hertz, double powerWatts,
                                             bool withLoadedQ) {
    const Complex zin = ladder.inputImpedance(hertz);
    const double gain = ladder.transducerGain(hertz);
    if (!std::isfinite(zin.real()) || !std::isfinite(zin.imag()) || !isPositiveFinite(gain)) {
        return std::nullopt;
    }
    PrintedAnalysis a;
    a.inputImpedance = zin;
    a.reflection = reflectionMagnitude(zin, ladder.sourceOhms);
    a.swr = standingWaveRatio(a.reflection);
    a.returnLossDb = -2.0 * decibels(a.reflection);  // 20·log10 of a voltage ratio
    a.mismatchLossDb = -decibels(1.0 - a.reflection * a.reflection);
    a.transferDb = decibels(gain);
    a.bandLowMhz = bandEdge(ladder, hertz, Side::Below);
    a.bandHighMhz = bandEdge(ladder, hertz, Side::Above);
    for (std::optional<double>* edge : {&a.bandLowMhz, &a.bandHighMhz}) {
        if (*edge) {
            **edge /= 1e6;
        }
    }
    a.secondHarmonicDb = decibels(ladder.transducerGain(2.0 * hertz) / gain);
    a.thirdHarmonicDb = decibels(ladder.transducerGain(3.0 * hertz) / gain);
    Stresses s = stresses(ladder, hertz, powerWatts, withLoadedQ);
    a.elements = std::move(s.elements);
    a.loadedQ = s.loadedQ;
    if (hasNaN(a)) {
        return std::nullopt;
    }
    return a;
}

}  // namespace zemlix::check
