// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A double as a JSON number: the shortest text that reads back as the same
// double, so that a reader gets every bit of it; null where JSON has no
// number (infinities and NaN).
#pragma once

#include <string>

namespace zemlix::json {

void appendJsonNumber(std::string& out, double number);

}  // namespace zemlix::json
