// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the web page calls: the designed layouts, the window's start, the
// edits' texts and the page handlers, with JSON answers (see the README's
// section on the web page).
#pragma once

#include <cstddef>

// Kept in the module even though nothing in C++ calls them.
#define ZEMLIX_CORE_EXPORT __attribute__((used))

extern "C" {

// Every designed layout as one JSON object.
ZEMLIX_CORE_EXPORT const char* zemlix_layouts();

// What the window does to the pages when it is built, as a JSON array of
// events.
ZEMLIX_CORE_EXPORT const char* zemlix_start();

// The current text of an edit, read by the next zemlix_handle.
ZEMLIX_CORE_EXPORT void zemlix_set_text(const char* control, std::size_t controlSize,
                                        const char* text, std::size_t textSize);

// Runs a page handler on the texts set, with the decimal separator given,
// and returns what it did as a JSON array of events; "[]" for a handler
// that is not a page's.
ZEMLIX_CORE_EXPORT const char* zemlix_handle(const char* handler, std::size_t handlerSize,
                                             const char* decimalSeparator,
                                             std::size_t decimalSeparatorSize);

}  // extern "C"
