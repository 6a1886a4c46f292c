// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The edges of a ladder's -3 dB band around a frequency.
#pragma once

#include <optional>

#include "ladder.h"

namespace zemlix::check {

enum class Side { Below, Above };

// The nearest frequency on `side` of `hertz` where the transducer gain is
// half its value at `hertz` (10·log10 2 dB down), within hertz/10 … 10·hertz,
// to 1e-9 relative; absent when the gain stays above that level there.
std::optional<double> bandEdge(const Ladder& ladder, double hertz, Side side);

}  // namespace zemlix::check
