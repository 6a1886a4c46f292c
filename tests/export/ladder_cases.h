// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Ladders that the export tests write: the three pages' topologies with the
// values the pages show for some of their cases, read at their own
// frequency and off it.
#pragma once

#include <ostream>
#include <string_view>
#include <vector>

#include "ladder.h"

namespace zemlix::check {

// Builds the Ladder values that the netlist and ngspice tests share. The helpers take microhenries
// and picofarads but store henries and farads, so a coil of 4.35 is kept as 4.35e-6. The topology
// functions list such elements in order from port 1 to port 2, and ladderCases pairs their ladders
// with a frequency in MHz.
inline Element inductor(std::string_view name, Placement placement, double microhenries) {
    return {name, Part::Inductor, placement, microhenries * 1e-6};
}

inline Element capacitor(std::string_view name, Placement placement, double picofarads) {
    return {name, Part::Capacitor, placement, picofarads * 1e-12};
}

// The list order sets the circuit: C1 leads from the input to an inner node, C2 goes from there to
// ground and L1 on to the output. The coil comes before the capacitors in the arguments but last
// in the list.
inline Ladder inputFilter(double r1, double r2, double l1, double c1, double c2) {
    return {r1,
            r2,
            {capacitor("C1", Placement::Series, c1), capacitor("C2", Placement::Shunt, c2),
             inductor("L1", Placement::Series, l1)}};
}

// Both coils get the one value: 1.14 puts 1.14e-6 H in L1 and in L2.
inline Ladder tNetwork(double r1, double r2, double l1AndL2, double c1) {
    return {r1,
            r2,
            {inductor("L1", Placement::Series, l1AndL2), capacitor("C1", Placement::Shunt, c1),
             inductor("L2", Placement::Series, l1AndL2)}};
}

inline Ladder piNetwork(double r1, double r2, double l1, double c1, double c2) {
    return {r1,
            r2,
            {capacitor("C1", Placement::Shunt, c1), inductor("L1", Placement::Series, l1),
             capacitor("C2", Placement::Shunt, c2)}};
}

struct LadderCase {
    std::string_view label;  // for the test's name: letters, digits and '_'
    double mhz;
    Ladder ladder;
    friend std::ostream& operator<<(std::ostream& out, const LadderCase& c) {
        return out << c.label;
    }
};

inline std::vector<LadderCase> ladderCases() {
    // A ladder read at two frequencies is built once, so both cases have the same parts: pi14 runs
    // at 14 MHz and again at 21, 1.5 times its own frequency.
    const Ladder pi14 = piNetwork(3000, 50, 4.35, 33.578, 260.1);
    const Ladder filter7 = inputFilter(50, 12.5, 0.948, 909.92, 545.95);
    const Ladder t14 = tNetwork(50, 200, 1.14, 113.74);
    return {
        {"pi_14_MHz_3000_to_50", 14, pi14},
        {"pi_off_tune_at_21_MHz", 21, pi14},
        {"pi_3_5_MHz_2000_to_50", 3.5, piNetwork(2000, 50, 10.2, 235.71, 1490.7)},
        {"pi_7_MHz_50_to_800", 7, piNetwork(50, 800, 5.69, 454.96, 113.74)},
        {"input_filter_7_MHz_50_to_12_5", 7, filter7},
        {"input_filter_off_tune_at_3_5_MHz", 3.5, filter7},
        {"input_filter_1_8_MHz_50_to_3", 1.8, inputFilter(50, 3, 1.22, 7223.1, 6405.4)},
        {"t_14_MHz_50_to_200", 14, t14},
        {"t_off_tune_at_7_MHz", 7, t14},
        {"t_28_MHz_50_to_600", 28, tNetwork(50, 600, 0.985, 32.834)},
    };
}

}  // namespace zemlix::check
