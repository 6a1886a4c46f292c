// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The one character that separates the whole part of a number from its
// fraction, in what users type and in what the program shows.
#pragma once

#include <string>
#include <string_view>

namespace zemlix::calc {

class DecimalSeparator {
public:
    // The full stop, used whenever the regional settings cannot be read.
    DecimalSeparator() = default;

    // The first character of a UTF-8 text; the full stop when the text is
    // empty or does not start with a well-formed character.
    static DecimalSeparator fromUtf8(std::string_view text);

    // The character as UTF-8 bytes (one byte for "." and ",").
    std::string_view utf8() const { return bytes_; }

    friend bool operator==(const DecimalSeparator&, const DecimalSeparator&) = default;

private:
    explicit DecimalSeparator(std::string bytes) : bytes_(std::move(bytes)) {}
    std::string bytes_ = ".";
};

}  // namespace zemlix::calc
