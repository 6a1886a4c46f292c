// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "matched_design.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "printed_analysis.h"

namespace zemlix::check {

namespace {

// Reactances in ohms, in the page's result order.
struct Reactances {
    double inductive;
    std::vector<double> capacitive;
};

// Two L-sections back to back through a virtual resistance Rv below both
// terminations, each with the Q that its termination asks:
// Q1 = √(R1/Rv − 1), Q2 = √(R2/Rv − 1), and the page's Q = Q1 + Q2.
// Writing u = 1/Rv, Q1 − Q2 = (R1 − R2)·u/Q, and squaring Q1 gives
// ((R1 − R2)/Q)²·u² − 2(R1 + R2)·u + Q² + 4 = 0, whose smaller root is the
// one with both Q1 and Q2 non-negative. It is taken in the form without
// cancellation, with the resistances scaled by the larger one so that
// nothing overflows, and Q1, Q2 follow from their sum and difference.
Reactances piReactances(double r1, double r2, double q) {
    const double larger = std::max(r1, r2);
    const double a = r1 / larger;
    const double b = r2 / larger;
    const double qPlusFourOverQ = q + 4.0 / q;
    double denominator = 4.0;  // Rv·(Q² + 4)/max(R1, R2)
    double difference = 0.0;   // Q1 − Q2
    // Equal terminations are solved apart: with Q = 0 the general form
    // would multiply zero by infinity.
    if (a != b) {
        const double t = (a - b) / (a + b);
        const double discriminant = std::max(0.0, 1.0 - t * t * (1.0 + 4.0 / (q * q)));
        denominator = (a + b) * (1.0 + std::sqrt(discriminant));
        difference = (a - b) * qPlusFourOverQ / denominator;
    }
    const double q1 = std::max(0.0, 0.5 * (q + difference));
    const double q2 = std::max(0.0, 0.5 * (q - difference));
    // X_L = (Q1 + Q2)·Rv = Q·Rv.
    return {larger * denominator / qPlusFourOverQ, {r1 / q1, r2 / q2}};
}

double microhenries(double reactance, double omega) { return reactance / omega * 1e6; }

double picofarads(double reactance, double omega) { return 1e12 / (omega * reactance); }

}  // namespace

double piMinimumQ(double r1Ohms, double r2Ohms) {
    const double smaller = std::min(r1Ohms, r2Ohms);
    return std::sqrt((std::max(r1Ohms, r2Ohms) - smaller) / smaller);
}

MatchedDesign matchedDesign(const NetworkInputs& inputs) {
    const double r1 = inputs.r1Ohms;
    const double r2 = inputs.r2Ohms;
    const double g = std::sqrt(r1) * std::sqrt(r2);
    MatchedDesign design;
    Reactances x;
    switch (inputs.topology) {
        case Topology::InputFilter:
            if (!(r1 > r2)) {
                design.inputFilterNeedsR1AboveR2 = true;
                return design;
            }
            // X_C2 = (N + 1)/(N − 1)·√(R1·R2) with N = R1/R2.
            x = {g, {g, (r1 + r2) / (r1 - r2) * g}};
            break;
        case Topology::TNetwork:
            x = {g, {g}};
            break;
        case Topology::PiNetwork: {
            const double minQ = piMinimumQ(r1, r2);
            // The least Q carries the rounding of a division and a square
            // root, which processors that keep more bits in between (the
            // x87 unit) round differently: a Q a few units in the last place
            // below it is that least Q, and matches with a capacitor of
            // next to nothing on the smaller side.
            const double leastQ = minQ * (1.0 - 4.0 * std::numeric_limits<double>::epsilon());
            if (!(std::isfinite(inputs.q) && inputs.q >= leastQ)) {
                design.minQ = minQ;
                return design;
            }
            x = piReactances(r1, r2, inputs.q);
            break;
        }
    }
    const double hertz = inputs.frequencyMhz * 1e6;
    const double w = Ladder::omega(hertz);
    design.values.push_back(microhenries(x.inductive, w));
    for (const double reactance : x.capacitive) {
        design.values.push_back(picofarads(reactance, w));
    }
    const Ladder ladder = buildLadder(inputs.topology, r1, r2, design.values);
    const double swr = standingWaveRatio(reflectionMagnitude(ladder.inputImpedance(hertz), r1));
    // A value is NaN only where the analysis is too, as when f overflows to
    // infinity in hertz while a termination underflows to zero.
    if (std::isnan(swr)) {
        design.values.clear();
        design.outOfRange = true;
    } else {
        design.swr = swr;
    }
    return design;
}

}  // namespace zemlix::check
