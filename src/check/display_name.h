// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// An element's name as the pages' Russian lines write it: the capacitors'
// С is the Cyrillic letter, the coils' L the Latin one.
#pragma once

#include <string>
#include <string_view>

namespace zemlix::check {

// "C1" becomes "С1"; other names stay as they are.
std::string displayName(std::string_view latinName);

}  // namespace zemlix::check
