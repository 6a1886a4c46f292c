// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Quantities shared by the three matching networks.
#pragma once

#include "extended.h"
#include "runtime_math.h"

namespace zemlix::calc {

// 6.28 as the nearest double, widened: f in MHz times it gives ohms per µH.
inline const Extended kAngularFactorConstant{6.28};

// G = √(R1·R2): the product rounded to double for the run-time square root.
inline Single geometricMean(Extended r1, Extended r2) {
    return Single(runtimeSqrt(storeDouble(r1 * r2)));
}

// W = f · 6.28.
inline Single angularFactor(Extended frequency) {
    return Single(frequency * kAngularFactorConstant);
}

// L = X / W, µH from a reactance in ohms.
inline Single inductance(Single reactance, Single w) { return Single(reactance / w); }

// C = 10^6 / (W · X), pF from a reactance in ohms; 10^6 is computed afresh.
inline Single capacitance(Single w, Single reactance) {
    return Single(Extended(runtimePow(10.0, 6.0)) / (w * reactance));
}

}  // namespace zemlix::calc
