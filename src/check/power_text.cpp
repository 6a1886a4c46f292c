// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "power_text.h"

#include <algorithm>
#include <cmath>
#include <locale>
#include <sstream>
#include <string>

namespace zemlix::check {

std::optional<double> powerWattsOf(std::string_view text) {
    std::string plain(text);
    std::replace(plain.begin(), plain.end(), ',', '.');
    // A stream in the classic locale, not from_chars: the WebAssembly
    // build's C++ library has no floating-point from_chars. Unlike from_chars
    // it would take a leading blank or plus sign, which no number here has.
    if (plain.empty() || plain.front() == '+' || plain.front() == ' ') {
        return std::nullopt;
    }
    std::istringstream in(plain);
    in.imbue(std::locale::classic());
    double watts = 0.0;
    in >> std::noskipws >> watts;
    if (in.fail() || in.peek() != std::istringstream::traits_type::eof() || !std::isfinite(watts) ||
        watts <= 0.0) {
        return std::nullopt;
    }
    return watts;
}

}  // namespace zemlix::check
