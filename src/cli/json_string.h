// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A text as a JSON string, byte for byte as Qt's JSON writer gives it (bytes
// that are not UTF-8 become U+FFFD), made in pieces so that a text of any
// length needs only a piece's worth of memory.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

namespace zemlix::cli {

// Input bytes per piece that goes through Qt.
inline constexpr std::size_t kJsonStringPiece = 64 * 1024;

// Hands the JSON string of the UTF-8 `text`, quotes included, to `sink` in
// one or more pieces. `piece` (at least 4) bounds the input bytes converted
// at a time.
void writeJsonString(std::string_view text, const std::function<void(std::string_view)>& sink,
                     std::size_t piece = kJsonStringPiece);

}  // namespace zemlix::cli
