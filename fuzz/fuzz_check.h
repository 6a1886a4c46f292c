// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How a fuzz target reports a property that does not hold: a message on
// stderr and an abort, which libFuzzer records as a crash with its input.
#pragma once

#include <string_view>

namespace zemlix::fuzz {

// `detail` is usually the input text; bytes outside printable ASCII are
// written as \xNN so that the message shows exactly what was read.
[[noreturn]] void fail(std::string_view what, std::string_view detail = {});

inline void require(bool holds, std::string_view what, std::string_view detail = {}) {
    if (!holds) {
        fail(what, detail);
    }
}

}  // namespace zemlix::fuzz
