// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <limits>

#include "network_check.h"

namespace zemlix::check {

namespace {

// Turns the numbers a page shows, in microhenries and picofarads, into a Ladder between R1 and R2
// whose elements carry a name, a placement and a value in henries or farads.
constexpr double kHenriesPerMicrohenry = 1e-6;
constexpr double kFaradsPerPicofarad = 1e-12;

// A missing index gives NaN, and the unit factor keeps it NaN, so a ladder can be built from too
// few values. checkColumnNames depends on this: it passes an empty vector and reads the element
// names alone.
double valueAt(const std::vector<double>& values, std::size_t index) {
    return index < values.size() ? values[index] : std::numeric_limits<double>::quiet_NaN();
}

}  // namespace

Ladder buildLadder(Topology topology, double r1Ohms, double r2Ohms,
                   const std::vector<double>& values) {
    // The slots mean the same in each topology: 0 holds the inductance, 1 holds C1 and 2, where it
    // is used, C2. A 2.5 in slot 0 becomes 2.5e-6 H.
    const double l1 = valueAt(values, 0) * kHenriesPerMicrohenry;
    const double c1 = valueAt(values, 1) * kFaradsPerPicofarad;
    const auto inductor = [](std::string_view name, Placement placement, double henries) {
        return Element{name, Part::Inductor, placement, henries};
    };
    const auto capacitor = [](std::string_view name, Placement placement, double farads) {
        return Element{name, Part::Capacitor, placement, farads};
    };
    Ladder ladder{r1Ohms, r2Ohms, {}};
    // Reordering the elements in a case also reorders the columns that checkColumnNames derives
    // from them.
    switch (topology) {
        case Topology::InputFilter:
            ladder.elements = {
                capacitor("C1", Placement::Series, c1),
                capacitor("C2", Placement::Shunt, valueAt(values, 2) * kFaradsPerPicofarad),
                inductor("L1", Placement::Series, l1)};
            break;
        case Topology::TNetwork:
            // The page gives one inductance for both coils.
            ladder.elements = {inductor("L1", Placement::Series, l1),
                               capacitor("C1", Placement::Shunt, c1),
                               inductor("L2", Placement::Series, l1)};
            break;
        case Topology::PiNetwork:
            ladder.elements = {
                capacitor("C1", Placement::Shunt, c1), inductor("L1", Placement::Series, l1),
                capacitor("C2", Placement::Shunt, valueAt(values, 2) * kFaradsPerPicofarad)};
            break;
    }
    return ladder;
}

}  // namespace zemlix::check
