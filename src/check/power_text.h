// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The power for the check as a user types it, on a command line or in a
// field: the same text gives the same watts everywhere.
#pragma once

#include <optional>
#include <string_view>

namespace zemlix::check {

// A positive finite number of watts, with a full stop or a comma before its
// fraction; none for any other text.
std::optional<double> powerWattsOf(std::string_view text);

}  // namespace zemlix::check
