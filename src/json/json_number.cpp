// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "json_number.h"

#include <array>
#include <charconv>
#include <cmath>

namespace zemlix::json {

void appendJsonNumber(std::string& out, double number) {
    if (!std::isfinite(number)) {
        out += "null";
        return;
    }
    // The longest shortest form, "-2.2250738585072014e-308", has 24 characters.
    std::array<char, 32> text{};
    const std::to_chars_result written =
        std::to_chars(text.data(), text.data() + text.size(), number);
    out.append(text.data(), written.ptr);
}

}  // namespace zemlix::json
