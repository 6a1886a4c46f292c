// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The one test that every input of the check must pass.
#pragma once

#include <cmath>

namespace zemlix::check {

inline bool isPositiveFinite(double x) { return std::isfinite(x) && x > 0.0; }

}  // namespace zemlix::check
