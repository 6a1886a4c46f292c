// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The designed layouts and the calculators hold their texts as UTF-8.
#pragma once

#include <QString>
#include <string_view>

namespace zemlix::app {

inline QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace zemlix::app
