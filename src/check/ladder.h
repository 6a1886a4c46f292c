// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// An LC ladder between a source resistance and a load: the one network
// type that the check analyses and every export writes. Plain double
// arithmetic in SI units (henries, farads, hertz, ohms).
#pragma once

#include <complex>
#include <cstddef>
#include <string_view>
#include <vector>

namespace zemlix::check {

using Complex = std::complex<double>;

enum class Part { Inductor, Capacitor };
enum class Placement { Series, Shunt };

struct Element {
    std::string_view name;  // as the schematic names it: "L1", "C1"
    Part part;
    Placement placement;
    double value;  // henries or farads
};

// The chain matrix of a two-port: V1 = a·V2 + b·I2, I1 = c·V2 + d·I2, with
// I2 leaving port 2 into the load.
struct ChainMatrix {
    Complex a{1.0};
    Complex b{0.0};
    Complex c{0.0};
    Complex d{1.0};
};

struct Ladder {
    double sourceOhms = 0.0;        // R1, the resistance seen from port 1
    double loadOhms = 0.0;          // R2, across port 2
    std::vector<Element> elements;  // from port 1 to the load, in schematic order

    // The angular frequency of `hertz`, with π as a double.
    static double omega(double hertz);

    // An element's impedance at angular frequency `omega`.
    static Complex impedance(const Element& element, double omega);

    // Its admittance, computed directly: a capacitance of zero is then an
    // open circuit rather than a division by zero.
    static Complex admittance(const Element& element, double omega);

    // The elements' chain matrix, without the terminations.
    ChainMatrix chain(double hertz) const;

    // The impedance into port 1 with the load attached.
    Complex inputImpedance(double hertz) const;

    // The power that reaches the load over the power that a source of
    // resistance sourceOhms could give a matched load, as a ratio.
    double transducerGain(double hertz) const;
};

}  // namespace zemlix::check
