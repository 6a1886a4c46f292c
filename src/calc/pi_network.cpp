// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Page "Фильтр_П": a Pi-network, shunt C1 on the R1 side, series L1, shunt
// C2 on the R2 side, every reactance divided by the chosen quality factor.
#include "calculator_page.h"
#include "matching_quantities.h"

namespace zemlix::calc {

namespace {

void piNetworkSteps(Calculation& c) {
    const Extended r1 = c.convert("Edit9");
    const Extended r2 = c.convert("Edit10");
    const Single g = geometricMean(r1, r2);
    c.writeHeading();
    const Single w = angularFactor(c.convert("Edit8"));
    const Single q{c.convert("Edit11")};
    const Single xc1{(r1 + g) / q};
    const Single xc2{(r2 + g) / q};
    const Single xl1{xc1 + xc2};
    const Single l1 = inductance(xl1, w);
    c.clearPrompt();
    c.writeResultLine(0, l1);
    // Both capacitances are computed before either line is written.
    const Single c1 = capacitance(w, xc1);
    const Single c2 = capacitance(w, xc2);
    c.writeResultLine(1, c1);
    c.writeResultLine(2, c2);
}

}  // namespace

const CalculatorPage& piNetworkPage() {
    // The quality factor Edit11 is not checked for emptiness: it starts as
    // "1" and an empty text fails in its conversion.
    static const CalculatorPage page{
        .name = "pi-network",
        .caption = "Фильтр_П",
        .inputs = {{"Edit8", Quantity::Frequency},
                   {"Edit9", Quantity::R1},
                   {"Edit10", Quantity::R2},
                   {"Edit11", Quantity::QualityFactor}},
        .required = {"Edit8", "Edit9", "Edit10"},
        .trigger = "Edit10",
        .button = "Button6",
        .prompt = "Label24",
        .heading = "Label25",
        .resultLines = {{"Label26", Quantity::L1, "Индуктивность катушки L1 = ", 3, " мкГн"},
                        {"Label27", Quantity::C1, "Величина емкости С1 = ", 5, " пФ"},
                        {"Label28", Quantity::C2, "Величина емкости С2 = ", 5, " пФ"}},
        .steps = piNetworkSteps,
    };
    return page;
}

}  // namespace zemlix::calc
