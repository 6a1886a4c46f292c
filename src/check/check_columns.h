// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A page's check as the columns of a table: the same columns for every row
// of a page, a value or nothing in each.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "calculator_page.h"
#include "page_check.h"

namespace zemlix::check {

// The names of the check's columns for the page, with their units.
std::vector<std::string> checkColumnNames(const calc::CalculatorPage& page);

// One value per column of checkColumnNames(*check.page); none where it
// cannot be had.
std::vector<std::optional<double>> checkColumnValues(const PageCheck& check);

}  // namespace zemlix::check
