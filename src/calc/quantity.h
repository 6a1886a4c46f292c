// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a page's input or result line stands for, and how the front ends
// name it: a short symbol, and a table column with its unit as the pages
// write units.
#pragma once

#include <string_view>

namespace zemlix::calc {

enum class Quantity {
    // inputs
    Frequency,         // MHz
    R1,                // ohms, on the left of the schematic
    R2,                // ohms, on the right
    QualityFactor,     // Q
    WantedInductance,  // µH, of the coil
    Diameter,          // mm, of the coil
    WindingLength,     // mm, of the coil
    // results
    L1,       // µH
    C1,       // pF
    C2,       // pF
    L1AndL2,  // µH, the common inductance of the T-network's two coils
    Turns,    // N
};

struct QuantityNames {
    // ASCII, for command lines and data keys ("f", "R1", "LEN", "C1"); the
    // T-network's common inductance goes by its first coil, "L1".
    std::string_view symbol;
    // A table column as the pages write it ("f, МГц", "С1, пФ").
    std::string_view column;
};

QuantityNames namesOf(Quantity quantity);

}  // namespace zemlix::calc
