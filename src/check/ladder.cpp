// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ladder.h"

#include <numbers>

#include "portable_arithmetic.h"

namespace zemlix::check {

// Reduces the ladder to one chain matrix at a given frequency and derives both results from it.
// chain walks the elements from port 1 to the load, taking impedance for series parts and
// admittance for shunt ones. inputImpedance and transducerGain then add the terminations, so a
// change to chain moves both.
double Ladder::omega(double hertz) { return 2.0 * std::numbers::pi * hertz; }

Complex Ladder::impedance(const Element& element, double omega) {
    return element.part == Part::Inductor ? Complex(0.0, omega * element.value)
                                          : Complex(0.0, -1.0 / (omega * element.value));
}

Complex Ladder::admittance(const Element& element, double omega) {
    return element.part == Part::Capacitor ? Complex(0.0, omega * element.value)
                                           : Complex(0.0, -1.0 / (omega * element.value));
}

ChainMatrix Ladder::chain(double hertz) const {
    const double w = omega(hertz);
    ChainMatrix m;
    for (const Element& element : elements) {
        // Right-multiplies by the element's own matrix: a series impedance
        // is [1 z; 0 1], a shunt admittance [1 0; y 1].
        if (element.placement == Placement::Series) {
            const Complex z = impedance(element, w);
            // a and c are only read in this branch, so b and d can be updated in place without a
            // copy of the matrix.
            m.b += m.a * z;
            m.d += m.c * z;
        } else {
            const Complex y = admittance(element, w);
            m.a += m.b * y;
            m.c += m.d * y;
        }
    }
    return m;
}

Complex Ladder::inputImpedance(double hertz) const {
    const ChainMatrix m = chain(hertz);
    return quotient(m.a * loadOhms + m.b, m.c * loadOhms + m.d);
}

double Ladder::transducerGain(double hertz) const {
    const ChainMatrix m = chain(hertz);
    // The source's open-circuit voltage over the load's voltage.
    const Complex ratio = m.a + m.b / loadOhms + sourceOhms * (m.c + m.d / loadOhms);
    // This is the load's |V2|²/R2 over the source's available |Vs|²/(4·R1): with no elements and
    // 50 ohms at both ends, ratio is 2 and the gain 1.
    return 4.0 * sourceOhms / loadOhms / squaredMagnitude(ratio);
}

}  // namespace zemlix::check
