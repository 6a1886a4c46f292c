// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "error_box_text.h"

namespace zemlix::calc {

// Picks the ending first, so that one reservation covers the whole text before message and ending
// are joined.
std::string errorBoxText(std::string_view message) {
    const std::string_view ending = errorBoxEnding(message);
    std::string text;
    text.reserve(message.size() + ending.size());
    text.append(message);
    text.append(ending);
    return text;
}

std::string_view errorBoxEnding(std::string_view message) {
    // Unsigned bytes matter: a Cyrillic letter in UTF-8 ends in a byte above 0x7F, which a signed
    // char would rank below the full stop.
    const bool needsFullStop = !message.empty() && static_cast<unsigned char>(message.back()) >
                                                       static_cast<unsigned char>('.');
    return needsFullStop ? "." : "";
}

}  // namespace zemlix::calc
