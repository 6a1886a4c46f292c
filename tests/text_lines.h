// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A text as its lines, for tests that read what a program wrote.
#pragma once

#include <sstream>
#include <string>
#include <vector>

namespace zemlix::testing {

// The lines of `text` without their line feeds; a last line without one
// counts too.
inline std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

}  // namespace zemlix::testing
