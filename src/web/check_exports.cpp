// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The check panel's C functions.
#include "check_exports.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "boundary_answer.h"
#include "check_files.h"
#include "check_panel.h"
#include "page_registry.h"
#include "web_pages.h"

namespace {

std::string_view textOf(const char* text) { return text == nullptr ? std::string_view() : text; }

std::optional<std::size_t> pageIndexOf(int page) {
    if (page < 0 || static_cast<std::size_t>(page) >= zemlix::calc::calculatorPages().size()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(page);
}

std::string panelOf(int page, const char* decimalSeparator, const char* powerText) {
    const std::optional<std::size_t> index = pageIndexOf(page);
    if (!index) {
        return "null";
    }
    return zemlix::web::checkPanelJson(
        zemlix::web::sharedWebPages(), *index,
        zemlix::calc::DecimalSeparator::fromUtf8(textOf(decimalSeparator)), textOf(powerText));
}

std::string fileOf(int page, const char* format, const char* decimalSeparator) {
    const std::optional<std::size_t> index = pageIndexOf(page);
    if (!index) {
        return {};
    }
    const auto& calculation = zemlix::web::sharedWebPages().lastCalculation(*index);
    if (!calculation) {
        return {};
    }
    const auto separator = zemlix::calc::DecimalSeparator::fromUtf8(textOf(decimalSeparator));
    const auto network = zemlix::web::shownNetworkOfCalculation(
        *zemlix::calc::calculatorPages()[*index], *calculation, separator);
    return network ? zemlix::web::checkFileText(*network, textOf(format), separator)
                   : std::string();
}

}  // namespace

extern "C" {

const char* zemlix_check_panel(int page, const char* decimalSeparator, const char* powerText) {
    static std::string panel;
    return zemlix::web::keptAnswer(panel, "null",
                                   [&] { return panelOf(page, decimalSeparator, powerText); });
}

const char* zemlix_check_file(int page, const char* format, const char* decimalSeparator) {
    static std::string file;
    return zemlix::web::keptAnswer(file, "",
                                   [&] { return fileOf(page, format, decimalSeparator); });
}

}  // extern "C"
