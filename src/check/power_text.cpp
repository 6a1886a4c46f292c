// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "power_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace zemlix::check {

std::optional<double> powerWattsOf(std::string_view text) {
    std::string plain(text);
    std::replace(plain.begin(), plain.end(), ',', '.');
    double watts = 0.0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), watts);
    if (error != std::errc() || end != plain.data() + plain.size() || !std::isfinite(watts) ||
        watts <= 0.0) {
        return std::nullopt;
    }
    return watts;
}

}  // namespace zemlix::check
