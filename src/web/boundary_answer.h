// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How an exported function hands a text back to JavaScript: kept until the
// function's next call, and no exception ever leaves for the caller.
#pragma once

#include <string>

namespace zemlix::web {

// Keeps `make`'s answer in `kept` and returns it, or `fallback` when making
// it failed (memory exhausted).
template <typename Make>
const char* keptAnswer(std::string& kept, const char* fallback, Make make) noexcept {
    try {
        kept = make();
        return kept.c_str();
    } catch (...) {
        return fallback;
    }
}

}  // namespace zemlix::web
