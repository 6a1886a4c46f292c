// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <iostream>
#include <string_view>
#include <vector>

#include "command_line_calculator.h"
#include "system_decimal_separator.h"

// Passes the arguments, the system's decimal separator and the standard streams to the calculator,
// whose result becomes the exit status of the process.
int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    return zemlix::cli::runCommandLine(arguments, zemlix::platform::systemDecimalSeparator(),
                                       std::cout, std::cerr);
}
