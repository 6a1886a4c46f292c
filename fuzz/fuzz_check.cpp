// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fuzz_check.h"

#include <cstdio>
#include <cstdlib>

namespace zemlix::fuzz {

// Writes the failed property, then its detail byte by byte, and ends the process, so control does
// not return to the caller.
void fail(std::string_view what, std::string_view detail) {
    std::fprintf(stderr, "\nFAILED: %.*s\n  input: '", static_cast<int>(what.size()), what.data());
    for (const char c : detail) {
        const auto byte = static_cast<unsigned char>(c);
        // The backslash is escaped too, so a literal \x41 in the detail cannot pass for an escaped
        // byte.
        if (byte >= 0x20 && byte < 0x7F && byte != '\\') {
            std::fputc(byte, stderr);
        } else {
            std::fprintf(stderr, "\\x%02X", byte);
        }
    }
    std::fprintf(stderr, "'\n");
    std::abort();
}

}  // namespace zemlix::fuzz
