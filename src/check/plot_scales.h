// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The value scales of the check's two plots, chosen here so that the window
// and the browser show the curves against the same numbers.
#pragma once

#include <vector>

#include "check_curves.h"

namespace zemlix::check {

struct PlotScale {
    double low;                 // the value at the bottom edge
    double high;                // the value at the top edge
    double step;                // between ticks, from `low` up
    std::vector<double> ticks;  // from `low` to `high`
};

// The SWR from f/2 to 2f: from 1 up to the least of 1.5, 2, 3, 5 and 10 that
// both curves stay below, or 10, above which a network reflects so much
// that the part near 1, which tells networks apart, matters more.
PlotScale swrScale(const CheckCurves& curves);

// The transfer from f/2 to 4f: from the least of −10 … −60 dB that both
// curves stay above, or −60, up to 0 dB, ticks every 10 dB.
PlotScale transferScale(const CheckCurves& curves);

}  // namespace zemlix::check
