// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the page's check panel calls, beside zemlix_core.h's functions and
// on the same pages: the panel's content and the files it offers. Pages
// are counted from 0 in notebook order; texts come in as UTF-8 address and
// size as in zemlix_core.h, answers go out NUL-terminated, and an answer
// stays valid until the next call of the same function.
#pragma once

#include <cstddef>

#include "zemlix_core.h"

extern "C" {

// The check panel of a page as JSON (see check_panel.h), numbers with the
// decimal separator given, voltages and currents for the power field's text.
ZEMLIX_CORE_EXPORT const char* zemlix_check_panel(int page, const char* decimalSeparator,
                                                  std::size_t decimalSeparatorSize,
                                                  const char* powerText, std::size_t powerTextSize);

// A file of the network of the page's last calculation: format "csv",
// "touchstone" or "spice"; empty when the page shows no network to write.
ZEMLIX_CORE_EXPORT const char* zemlix_check_file(int page, const char* format,
                                                 std::size_t formatSize,
                                                 const char* decimalSeparator,
                                                 std::size_t decimalSeparatorSize);

}  // extern "C"
