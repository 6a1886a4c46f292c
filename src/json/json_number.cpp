// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "json_number.h"

#include <cmath>

#include "decimal_digits.h"

namespace zemlix::json {

void appendJsonNumber(std::string& out, double number) {
    out += std::isfinite(number) ? numbers::shortestNumber(number) : "null";
}

}  // namespace zemlix::json
