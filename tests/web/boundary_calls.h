// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The boundary's functions on texts of any bytes, as the page passes them:
// address and size.
#pragma once

#include <string_view>

#include "check_exports.h"
#include "zemlix_core.h"

namespace zemlix::web::testing {

inline void setText(std::string_view control, std::string_view text) {
    zemlix_set_text(control.data(), control.size(), text.data(), text.size());
}

inline const char* handle(std::string_view handler, std::string_view decimalSeparator) {
    return zemlix_handle(handler.data(), handler.size(), decimalSeparator.data(),
                         decimalSeparator.size());
}

inline const char* checkPanel(int page, std::string_view decimalSeparator,
                              std::string_view powerText) {
    return zemlix_check_panel(page, decimalSeparator.data(), decimalSeparator.size(),
                              powerText.data(), powerText.size());
}

inline const char* checkFile(int page, std::string_view format, std::string_view decimalSeparator) {
    return zemlix_check_file(page, format.data(), format.size(), decimalSeparator.data(),
                             decimalSeparator.size());
}

}  // namespace zemlix::web::testing
