// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "error_box_text.h"

namespace zemlix::calc {

std::string errorBoxText(std::string_view message) {
    const bool needsFullStop = !message.empty() && static_cast<unsigned char>(message.back()) >
                                                       static_cast<unsigned char>('.');
    std::string text;
    text.reserve(message.size() + 1);
    text.append(message);
    if (needsFullStop) {
        text.push_back('.');
    }
    return text;
}

}  // namespace zemlix::calc
