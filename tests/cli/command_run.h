// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A run of zemlix-calc inside the test, with what it wrote and its status.
#pragma once

#include <cstddef>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "command_line_calculator.h"
#include "text_input.h"
#include "text_lines.h"

namespace zemlix::cli::testing {

inline const calc::DecimalSeparator kComma = calc::DecimalSeparator::fromUtf8(",");
inline const calc::DecimalSeparator kFullStop;

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// The input arrives in small pieces unless told otherwise, as through a pipe.
inline Outcome run(std::vector<std::string_view> arguments, std::string input = "",
                   const calc::DecimalSeparator& separator = kComma, std::size_t piece = 7) {
    std::ostringstream out;
    std::ostringstream err;
    const int status =
        runCommandLine(arguments, separator, out, err, textInput(std::move(input), piece));
    return {status, out.str(), err.str()};
}

using zemlix::testing::linesOf;

}  // namespace zemlix::cli::testing
