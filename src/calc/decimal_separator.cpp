// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "decimal_separator.h"

#include <cstddef>

namespace zemlix::calc {

namespace {

// Length of the well-formed UTF-8 character that starts the text, 0 if there
// is none.
std::size_t leadingCharacterLength(std::string_view text) {
    if (text.empty()) {
        return 0;
    }
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    if (lead < 0x80) {
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
    } else {
        return 0;
    }
    if (text.size() < length) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            return 0;
        }
    }
    return length;
}

}  // namespace

DecimalSeparator DecimalSeparator::fromUtf8(std::string_view text) {
    const std::size_t length = leadingCharacterLength(text);
    if (length == 0) {
        return DecimalSeparator();
    }
    return DecimalSeparator(std::string(text.substr(0, length)));
}

}  // namespace zemlix::calc
