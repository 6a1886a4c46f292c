// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "power_text.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "decimal_digits.h"

namespace zemlix::check {

// Turns each comma into a full stop before parsing, so "1,5" is parsed as "1.5", then refuses
// zero, negative, infinite and NaN values even where the parse succeeds.
std::optional<double> powerWattsOf(std::string_view text) {
    std::string plain(text);
    std::replace(plain.begin(), plain.end(), ',', '.');
    const std::optional<double> watts = numbers::readPlainNumber(plain);
    if (!watts || !std::isfinite(*watts) || *watts <= 0.0) {
        return std::nullopt;
    }
    return watts;
}

}  // namespace zemlix::check
