// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// An input that hands out a fixed text in pieces of a given size, as a pipe
// hands out what has arrived.
#pragma once

#include <algorithm>
#include <cstddef>
#include <limits>
#include <memory>
#include <span>
#include <string>

#include "row_reader.h"

namespace zemlix::cli::testing {

inline ReadBytes textInput(std::string text,
                           std::size_t piece = std::numeric_limits<std::size_t>::max()) {
    auto rest = std::make_shared<std::string>(std::move(text));
    auto taken = std::make_shared<std::size_t>(0);
    return [rest, taken, piece](std::span<char> buffer) {
        const std::size_t count = std::min({piece, buffer.size(), rest->size() - *taken});
        std::copy_n(rest->data() + *taken, count, buffer.data());
        *taken += count;
        return count;
    };
}

}  // namespace zemlix::cli::testing
