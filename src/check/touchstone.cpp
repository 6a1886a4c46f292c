// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "touchstone.h"

#include <string>

#include "decimal_digits.h"
#include "export_text.h"
#include "portable_arithmetic.h"

namespace zemlix::check {

namespace {

// Converts the network's chain matrix into S-parameters at each frequency and writes them as text.
// writeTouchstone sends the comments and the option line as one piece, then a line per frequency,
// with appendComplex adding each parameter to a line that already holds the frequency. Every
// number gets its blank in front, so no line ends in one.
void appendComplex(std::string& line, Complex value) {
    line += ' ';
    line += numbers::shortestNumber(value.real());
    line += ' ';
    line += numbers::shortestNumber(value.imag());
}

}  // namespace

ScatteringMatrix scattering(const ChainMatrix& m, double referenceOhms) {
    // Dividing b and multiplying c by the reference makes all four terms dimensionless, so they
    // can be added. A series 50 ohm resistor against 50 ohms has a = b = d = 1 and c = 0: the
    // denominator is 3, S11 is 1/3 and S21 is 2/3.
    const Complex b = m.b / referenceOhms;
    const Complex c = m.c * referenceOhms;
    const Complex denominator = m.a + b + c + m.d;
    return {quotient(m.a + b - c - m.d, denominator), quotient(2.0, denominator),
            quotient(2.0 * (m.a * m.d - m.b * m.c), denominator),
            quotient(-m.a + b - c + m.d, denominator)};
}

void writeTouchstone(const Ladder& ladder, std::span<const double> mhz, std::string_view title,
                     const std::function<void(std::string_view)>& out) {
    std::string head =
        "! " + asciiLine(title) + '\n' +
        "! The LC network alone: R1 = " + numbers::shortestNumber(ladder.sourceOhms) +
        " ohm and R2 = " + numbers::shortestNumber(ladder.loadOhms) + " ohm are not part of it.\n" +
        "! Port 1 is the R1 side, port 2 the R2 side. Elements from port 1:\n";
    for (const Element& element : ladder.elements) {
        head += "!   " + elementDescription(element) + '\n';
    }
    head += "# MHz S RI R " + numbers::shortestNumber(kTouchstoneOhms) + '\n';
    out(head);
    std::string line;
    for (const double f : mhz) {
        const ScatteringMatrix s = scattering(ladder.chain(f * 1e6), kTouchstoneOhms);
        line = numbers::shortestNumber(f);
        // A two-port line in Touchstone has S21 before S12. The two are equal for a reciprocal
        // network, so swapping them would not show in the numbers.
        appendComplex(line, s.s11);
        appendComplex(line, s.s21);
        appendComplex(line, s.s12);
        appendComplex(line, s.s22);
        line += '\n';
        out(line);
    }
}

}  // namespace zemlix::check
