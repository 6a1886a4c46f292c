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

// Gives JavaScript two C functions, one for a page's check panel as JSON and one for a check
// file's text. Both turn pointer and size pairs into views here, a null pointer becoming an empty
// view, then check the page number and work from the shared web pages. keptAnswer stores the
// result and turns exceptions into a fallback.
std::string_view textOf(const char* text, std::size_t size) {
    return text == nullptr ? std::string_view() : std::string_view(text, size);
}

// The negative test comes first, because a negative int cast to size_t would become a huge index.
std::optional<std::size_t> pageIndexOf(int page) {
    if (page < 0 || static_cast<std::size_t>(page) >= zemlix::calc::calculatorPages().size()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(page);
}

std::string panelOf(int page, std::string_view decimalSeparator, std::string_view powerText) {
    const std::optional<std::size_t> index = pageIndexOf(page);
    if (!index) {
        return "null";
    }
    return zemlix::web::checkPanelJson(zemlix::web::sharedWebPages(), *index,
                                       zemlix::calc::DecimalSeparator::fromUtf8(decimalSeparator),
                                       powerText);
}

std::string fileOf(int page, std::string_view format, std::string_view decimalSeparator) {
    const std::optional<std::size_t> index = pageIndexOf(page);
    if (!index) {
        return {};
    }
    // The file is made from the page's last calculation, so without one the answer is empty, as it
    // is for a bad page or when no network results.
    const auto& calculation = zemlix::web::sharedWebPages().lastCalculation(*index);
    if (!calculation) {
        return {};
    }
    const auto separator = zemlix::calc::DecimalSeparator::fromUtf8(decimalSeparator);
    const auto network =
        zemlix::check::shownNetworkOf(*zemlix::calc::calculatorPages()[*index], *calculation);
    return network ? zemlix::web::checkFileText(*network, format, separator) : std::string();
}

}  // namespace

extern "C" {

const char* zemlix_check_panel(int page, const char* decimalSeparator,
                               std::size_t decimalSeparatorSize, const char* powerText,
                               std::size_t powerTextSize) {
    // Static, so the returned pointer outlives the call; the next call overwrites the text, and
    // the caller must copy it before then.
    static std::string panel;
    return zemlix::web::keptAnswer(panel, "null", [&] {
        return panelOf(page, textOf(decimalSeparator, decimalSeparatorSize),
                       textOf(powerText, powerTextSize));
    });
}

const char* zemlix_check_file(int page, const char* format, std::size_t formatSize,
                              const char* decimalSeparator, std::size_t decimalSeparatorSize) {
    // Separate from the panel's string, so asking for a file leaves the last panel answer intact.
    static std::string file;
    return zemlix::web::keptAnswer(file, "", [&] {
        return fileOf(page, textOf(format, formatSize),
                      textOf(decimalSeparator, decimalSeparatorSize));
    });
}

}  // extern "C"
