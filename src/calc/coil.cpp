// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Page "Катушка": the number of turns N of a single-layer coil from
// L = 0.02·D²·N² / (9·D + 20·ℓ), L in µH, diameter D and length ℓ in mm.
#include "calculator_page.h"
#include "runtime_math.h"

namespace zemlix::calc {

namespace {

const Extended kNine{9.0F};
const Extended kTwenty{20.0F};
const Extended kTwoHundredths{0.02};  // the nearest double to 0.02

void coilSteps(Calculation& c) {
    // The partial terms stay in extended precision; they are never stored.
    const Extended d = c.convert("Edit13");
    const Extended nineD = kNine * d;
    const Extended form = nineD + kTwenty * c.convert("Edit14");
    const Single numerator{c.convert("Edit12") * form};
    c.writeHeading();
    c.clearPrompt();
    const Extended squareOfD = runtimePow(storeDouble(d), 2.0);
    const Single denominator{squareOfD * kTwoHundredths};
    const Single turns{runtimeSqrt(storeDouble(numerator / denominator))};
    c.writeResultLine(0, turns);
}

}  // namespace

const CalculatorPage& coilPage() {
    static const CalculatorPage page{
        .name = "coil",
        .caption = "Катушка",
        .inputs = {{"Edit12", Quantity::WantedInductance},
                   {"Edit13", Quantity::Diameter},
                   {"Edit14", Quantity::WindingLength}},
        .required = {"Edit12", "Edit13", "Edit14"},
        .trigger = "Edit14",
        .button = "Button8",
        .prompt = "Label34",
        .heading = "Label35",
        .resultLines = {{"Label36", Quantity::Turns, "Число витков = ", 3, ""}},
        .steps = coilSteps,
    };
    return page;
}

}  // namespace zemlix::calc
