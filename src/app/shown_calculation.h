// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What one press of a page's calculate button left on the page: whether
// it ran to its end, the texts of the page's inputs it read and the number
// text of every result line it wrote. The check of the page is made of
// these, as zemlix-calc makes it of its run.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "decimal_separator.h"

namespace zemlix::app {

struct ShownCalculation {
    bool completed = false;
    std::vector<std::string> inputTexts;     // in the order of the page's inputs
    std::vector<std::string> resultNumbers;  // in line order; empty where not written
    calc::DecimalSeparator separator;        // the one the numbers were read and written with

    static std::vector<std::string_view> viewsOf(const std::vector<std::string>& texts) {
        return {texts.begin(), texts.end()};
    }
};

}  // namespace zemlix::app
