// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <cmath>

#include "nagaoka.h"
#include "network_check.h"
#include "positive_finite.h"

namespace zemlix::check {

std::optional<CoilCheck> checkCoil(const CoilInputs& inputs) {
    if (!isPositiveFinite(inputs.wantedMicrohenries) || !isPositiveFinite(inputs.diameterMm) ||
        !isPositiveFinite(inputs.lengthMm) || !isPositiveFinite(inputs.shownTurns)) {
        return std::nullopt;
    }
    const double perTurnSquared =
        nagaokaHenriesPerTurnSquared(inputs.diameterMm, inputs.lengthMm) * 1e6;
    const double n = inputs.shownTurns;
    // (A·N)·N rather than A·N², so that a zero A with a huge N stays zero.
    const double microhenries = perTurnSquared * n * n;
    return CoilCheck{
        .nagaokaMicrohenries = microhenries,
        .deviationPercent = (microhenries / inputs.wantedMicrohenries - 1.0) * 100.0,
        .nagaokaTurns = std::sqrt(inputs.wantedMicrohenries / perTurnSquared),
    };
}

}  // namespace zemlix::check
