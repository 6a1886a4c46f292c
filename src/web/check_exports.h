// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the page's check panel calls, beside zemlix_core.h's functions and
// on the same pages: the panel's content and the files it offers. Pages
// are counted from 0 in notebook order; strings are UTF-8 and
// NUL-terminated both ways, and a returned string stays valid until the
// next call of the same function.
#pragma once

#include "zemlix_core.h"

extern "C" {

// The check panel of a page as JSON (see check_panel.h), numbers with the
// decimal separator given, voltages and currents for the power field's text.
ZEMLIX_CORE_EXPORT const char* zemlix_check_panel(int page, const char* decimalSeparator,
                                                  const char* powerText);

// A file of the network of the page's last calculation: format "csv",
// "touchstone" or "spice"; empty when the page shows no network to write.
ZEMLIX_CORE_EXPORT const char* zemlix_check_file(int page, const char* format,
                                                 const char* decimalSeparator);

}  // extern "C"
