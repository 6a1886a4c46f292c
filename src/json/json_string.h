// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A text as a JSON string, byte for byte as Qt's JSON writer gives it for the
// same UTF-8 read with QString::fromUtf8: every byte that does not belong to
// a well-formed UTF-8 sequence becomes U+FFFD, a byte order mark that starts
// the text is dropped, the quote, the backslash and the control characters
// below U+0020 are escaped, and everything else stands as it is. zemlix-calc's JSON Lines were
// written through Qt before, and scripts that read them keep getting the same bytes.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace zemlix::json {

// Hands the JSON string of `text`, quotes included, to `sink` in pieces:
// the runs that need no change as views into `text`, so that a text of any
// length needs no memory of its own.
void writeJsonString(std::string_view text, const std::function<void(std::string_view)>& sink);

// Appends the JSON string of `text`, quotes included, to `out`.
void appendJsonString(std::string& out, std::string_view text);

}  // namespace zemlix::json
