// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The options that add the network check to a run: --check and
// --power W (watts into R2, for the elements' voltages and currents).
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "page_check.h"

namespace zemlix::cli {

struct CheckOptions {
    bool check = false;
    double powerWatts = check::kDefaultPowerWatts;
    bool powerGiven = false;
};

// Takes the check option at arguments[index], with its value: how many
// arguments it took (0 when arguments[index] is none of them), or what is
// wrong with it.
std::variant<std::size_t, std::string> takeCheckOption(std::span<const std::string_view> arguments,
                                                       std::size_t index, CheckOptions& options);

// What is wrong with the options taken together, if anything.
std::optional<std::string> checkOptionsProblem(const CheckOptions& options);

}  // namespace zemlix::cli
