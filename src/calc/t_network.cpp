// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Page "Фильтр_Т": a symmetric T-network for antenna matching, series L1 and
// L2 of equal inductance around a shunt C1, every reactance equal to the
// geometric mean of R1 and R2.
#include "calculator_page.h"
#include "matching_quantities.h"

namespace zemlix::calc {

namespace {

void tNetworkSteps(Calculation& c) {
    const Extended r1 = c.convert("Edit6");
    const Extended r2 = c.convert("Edit7");
    const Single g = geometricMean(r1, r2);
    c.writeHeading();
    // The frequency is converted after the heading, and the prompt is
    // cleared only once the inductance is known.
    const Single w = angularFactor(c.convert("Edit5"));
    const Single l = inductance(g, w);
    c.clearPrompt();
    c.writeResultLine(0, l);
    c.writeResultLine(1, capacitance(w, g));
}

}  // namespace

const CalculatorPage& tNetworkPage() {
    static const CalculatorPage page{
        .name = "t-network",
        .caption = "Фильтр_Т",
        .inputs = {{"Edit5", Quantity::Frequency},
                   {"Edit6", Quantity::R1},
                   {"Edit7", Quantity::R2}},
        .required = {"Edit5", "Edit6", "Edit7"},
        .trigger = "Edit7",
        .button = "Button4",
        .prompt = "Label15",
        .heading = "Label16",
        .resultLines = {{"Label17", Quantity::L1AndL2, "Индуктивность катушек L1 и L2= ", 3,
                         " мкГн"},
                        {"Label18", Quantity::C1, "Величина емкости С1 = ", 5, " пФ"}},
        .steps = tNetworkSteps,
    };
    return page;
}

}  // namespace zemlix::calc
