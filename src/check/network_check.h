// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The check of a page's results: the network built from the values as the
// page shows them, analysed with its load attached, and the design that
// would match, with the same topology. The coil page gets the inductance
// that its turns give by Nagaoka's current-sheet formula.
#pragma once

#include <complex>
#include <optional>
#include <string_view>
#include <vector>

#include "ladder.h"

namespace zemlix::check {

// Which page's network: its topology, from the R1 port to the load.
enum class Topology {
    InputFilter,  // C1 series, C2 shunt, L1 series
    TNetwork,     // L1 series, C1 shunt, L2 series
    PiNetwork,    // C1 shunt, L1 series, C2 shunt
};

// What the check reads of a network page, in the units the pages use.
struct NetworkInputs {
    Topology topology;
    double frequencyMhz;
    double r1Ohms;
    double r2Ohms;
    double q;  // the Pi's quality factor; unused elsewhere
    // The values as shown, in the page's result order: µH for inductances,
    // pF for capacitances (the T-network's first value is L1 and L2).
    std::vector<double> shown;
};

struct ElementStress {
    std::string_view name;  // "L1", "C1", ... in schematic order from R1
    double peakVoltage;     // volts across it
    double rmsCurrent;      // amperes through it
};

// The network as shown, with R2 attached and driven from R1.
struct PrintedAnalysis {
    Complex inputImpedance;  // ohms
    double reflection;       // |Γ| against R1
    double swr;
    double returnLossDb;
    double mismatchLossDb;
    double transferDb;  // transducer gain at f
    // The nearest frequencies below and above f where the transfer is 3 dB
    // (10·log10 2) below its value at f, within f/10 … 10·f.
    std::optional<double> bandLowMhz;
    std::optional<double> bandHighMhz;
    double secondHarmonicDb;  // transfer at 2f relative to f
    double thirdHarmonicDb;   // at 3f
    // For the power asked, in R2; empty when that power is not a positive
    // finite number.
    std::vector<ElementStress> elements;
    std::optional<double> loadedQ;  // Pi-network only
};

// The same topology with exact reactances, true 2π, full precision.
struct MatchedDesign {
    // In the page's result order and units (µH, pF); empty when the
    // topology cannot match these terminations or the design leaves the
    // range of double.
    std::vector<double> values;
    std::optional<double> swr;               // of the matched network, when there is one
    std::optional<double> minQ;              // the Pi's least Q that can match, when Q is below it
    bool inputFilterNeedsR1AboveR2 = false;  // the input filter cannot match R1 ≤ R2
    bool outOfRange = false;  // a value or the analysis of the matched network would be NaN
};

// Why the network as shown has no analysis.
enum class Unanalysable {
    ValueNotPositive,  // a shown value is missing, not positive or not finite
    OutOfRange,        // the analysis leaves the range of double
};

struct NetworkCheck {
    // Absent when a shown value is not a positive finite number, or when
    // the analysis overflows; `whyNotPrinted` then says which.
    std::optional<PrintedAnalysis> printed;
    Unanalysable whyNotPrinted = Unanalysable::ValueNotPositive;
    MatchedDesign matched;
};

// Absent when f, R1 or R2 is not a positive finite number.
std::optional<NetworkCheck> checkNetwork(const NetworkInputs& inputs, double powerWatts);

// The network that the page's values describe, as built: values in µH and
// pF, in the page's result order. A missing value is built as NaN.
Ladder buildLadder(Topology topology, double r1Ohms, double r2Ohms,
                   const std::vector<double>& values);

struct CoilInputs {
    double wantedMicrohenries;
    double diameterMm;
    double lengthMm;
    double shownTurns;
};

struct CoilCheck {
    double nagaokaMicrohenries;  // what the shown turns give
    double deviationPercent;     // of that from the wanted inductance
    double nagaokaTurns;         // the turns that give the wanted inductance
};

// Absent when an input or the shown turns are not positive finite numbers.
// Huge or tiny inputs give zero or infinite results, never NaN.
std::optional<CoilCheck> checkCoil(const CoilInputs& inputs);

}  // namespace zemlix::check
