// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Page "Фильтр_1": the input filter of a transistor power amplifier, series
// C1, shunt C2 and series L1 between the source R1 and the transistor's
// input resistance R2.
#include "calculator_page.h"
#include "matching_quantities.h"

namespace zemlix::calc {

namespace {

const Extended kOne{1.0F};

void inputFilterSteps(Calculation& c) {
    const Extended r1 = c.convert("Edit1");
    const Extended r2 = c.convert("Edit2");
    const Single g = geometricMean(r1, r2);  // reactance of C1
    const Single n{r1 / r2};
    const Single x{(n + kOne) / (n - kOne) * g};  // reactance of L1 and of C2
    c.writeHeading();
    c.clearPrompt();
    const Single w = angularFactor(c.convert("Edit4"));
    c.writeResultLine(0, inductance(x, w));
    const Single c1 = capacitance(w, g);
    const Single c2 = capacitance(w, x);
    c.writeResultLine(1, c1);
    c.writeResultLine(2, c2);
}

}  // namespace

const CalculatorPage& inputFilterPage() {
    // The quality factor Edit3 must be filled in, but no formula uses it.
    static const CalculatorPage page{
        .name = "input-filter",
        .caption = "Фильтр_1",
        .inputs = {{"Edit4", Quantity::Frequency},
                   {"Edit1", Quantity::R1},
                   {"Edit2", Quantity::R2},
                   {"Edit3", Quantity::QualityFactor}},
        .required = {"Edit1", "Edit2", "Edit3"},
        .trigger = "Edit3",
        .button = "Button1",
        .prompt = "Label9",
        .heading = "Label5",
        .resultLines = {{"Label6", Quantity::L1, "Индуктивность катушки L1 = ", 3, " мкГн"},
                        {"Label7", Quantity::C1, "Величина емкости С1 = ", 5, " пФ"},
                        {"Label8", Quantity::C2, "Величина емкости С2 = ", 5, " пФ"}},
        .steps = inputFilterSteps,
    };
    return page;
}

}  // namespace zemlix::calc
