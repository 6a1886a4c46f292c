// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "display_name.h"

namespace zemlix::check {

std::string displayName(std::string_view latinName) {
    if (latinName.starts_with('C')) {
        return "С" + std::string(latinName.substr(1));
    }
    return std::string(latinName);
}

}  // namespace zemlix::check
