// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The C functions that the web page calls. Strings are UTF-8 and
// NUL-terminated both ways; a returned string stays valid until the next
// call of the same function. No exception leaves: a failure that should
// never happen (memory exhausted) gives an empty answer.
#include "zemlix_core.h"

#include <string>
#include <string_view>

#include "boundary_answer.h"
#include "layout_json.h"
#include "web_pages.h"

namespace {

// JavaScript may pass null for a string; it reads as empty.
std::string_view textOf(const char* text) { return text == nullptr ? std::string_view() : text; }

zemlix::web::WebPages& pages() { return zemlix::web::sharedWebPages(); }

}  // namespace

extern "C" {

const char* zemlix_layouts() {
    static std::string layouts;
    return zemlix::web::keptAnswer(layouts, "{}", [] { return zemlix::web::layoutsJson(); });
}

const char* zemlix_start() {
    static std::string events;
    return zemlix::web::keptAnswer(events, "[]", [] { return pages().start(); });
}

void zemlix_set_text(const char* control, const char* text) {
    try {
        pages().setText(textOf(control), textOf(text));
    } catch (...) {
        // The text stays as it was; the next handler reads that.
    }
}

const char* zemlix_handle(const char* handler, const char* decimalSeparator) {
    static std::string events;
    return zemlix::web::keptAnswer(
        events, "[]", [&] { return pages().handle(textOf(handler), textOf(decimalSeparator)); });
}

}  // extern "C"
