// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quantity.h"

namespace zemlix::calc {

// Maps a quantity to its symbol and column, in that order, through one switch. The views refer to
// string literals, so callers may keep them for the whole run.
QuantityNames namesOf(Quantity quantity) {
    // The capacitors' columns take the Cyrillic С of the pages' lines.
    switch (quantity) {
        case Quantity::Frequency:
            return {"f", "f, МГц"};
        case Quantity::R1:
            return {"R1", "R1, Ом"};
        case Quantity::R2:
            return {"R2", "R2, Ом"};
        case Quantity::QualityFactor:
            return {"Q", "Q"};
        case Quantity::WantedInductance:
            return {"L", "L, мкГн"};
        case Quantity::Diameter:
            return {"D", "D, мм"};
        case Quantity::WindingLength:
            return {"LEN", "LEN, мм"};
        case Quantity::L1:
            return {"L1", "L1, мкГн"};
        case Quantity::C1:
            return {"C1", "С1, пФ"};
        case Quantity::C2:
            return {"C2", "С2, пФ"};
        // Shares its symbol with Quantity::L1, so a symbol alone does not identify a quantity; the
        // columns differ.
        case Quantity::L1AndL2:
            return {"L1", "L1 и L2, мкГн"};
        case Quantity::Turns:
            return {"N", "Число витков"};
    }
    // Reached only by a value that is no enumerator; both names are then empty.
    return {};
}

}  // namespace zemlix::calc
