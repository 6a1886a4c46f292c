// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "check_options.h"

#include "power_text.h"

namespace zemlix::cli {

namespace {

// Recognises the check's options one at a time and records them in CheckOptions. The caller moves
// its index on by the count that takeCheckOption returns and stops at 0 or at a problem text.
// checkOptionsProblem is for afterwards, when all options have been taken.
constexpr std::string_view kCheck = "--check";
constexpr std::string_view kPower = "--power";
constexpr std::string_view kPowerIs = "--power=";

}  // namespace

std::variant<std::size_t, std::string> takeCheckOption(std::span<const std::string_view> arguments,
                                                       std::size_t index, CheckOptions& options) {
    const std::string_view argument = arguments[index];
    if (argument == kCheck) {
        if (options.check) {
            return std::string("--check is given twice");
        }
        options.check = true;
        return std::size_t{1};
    }
    std::optional<std::string_view> value;
    std::size_t taken = 1;
    if (argument == kPower) {
        // Guards the read of the next argument: --power may be the last one.
        if (index + 1 == arguments.size()) {
            return std::string("--power needs a power in watts");
        }
        value = arguments[index + 1];
        taken = 2;
    } else if (argument.starts_with(kPowerIs)) {
        value = argument.substr(kPowerIs.size());
    } else {
        return std::size_t{0};
    }
    // Both spellings meet here, so "--power 50 --power=60" counts as given twice. The options
    // change only after this test and the number's own have passed.
    if (options.powerGiven) {
        return std::string("--power is given twice");
    }
    const std::optional<double> watts = check::powerWattsOf(*value);
    if (!watts) {
        return "--power needs a positive number of watts, not '" + std::string(*value) + "'";
    }
    options.powerWatts = *watts;
    options.powerGiven = true;
    return taken;
}

std::optional<std::string> checkOptionsProblem(const CheckOptions& options) {
    // This cannot be tested while the options are being taken, because "--power 50 --check" is
    // valid and has the power first.
    if (options.powerGiven && !options.check) {
        return std::string("--power goes with --check");
    }
    return std::nullopt;
}

}  // namespace zemlix::cli
