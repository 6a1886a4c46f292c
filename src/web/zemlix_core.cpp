// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The C functions that the web page calls. Strings are UTF-8. Those passed
// in come with their size in bytes, not a terminating NUL: an edit's text
// may hold a NUL, which must reach the conversion (and its error message)
// as it does in the window. Those returned are JSON, which never holds a
// raw NUL, so they end with one; a returned string stays valid until the
// next call of the same function. No exception leaves: where even the answer
// does not fit into the memory, a fixed one stands in for it.
#include "zemlix_core.h"

#include <string>
#include <string_view>

#include "boundary_answer.h"
#include "layout_json.h"
#include "web_pages.h"

namespace {

// JavaScript may pass null for a string; it reads as empty.
std::string_view textOf(const char* text, std::size_t size) {
    return text == nullptr ? std::string_view() : std::string_view(text, size);
}

zemlix::web::WebPages& pages() { return zemlix::web::sharedWebPages(); }

// The answer of a handler when not even its events fit into the memory:
// the error box alone, made without allocating.
constexpr const char* kOutOfMemoryAnswer =
    R"([{"box":"error","caption":"zemlix","text":"Out of memory."}])";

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

void zemlix_set_text(const char* control, std::size_t controlSize, const char* text,
                     std::size_t textSize) {
    try {
        pages().setText(textOf(control, controlSize), textOf(text, textSize));
    } catch (...) {
        // The text stays as it was; the next handler reads that.
    }
}

const char* zemlix_handle(const char* handler, std::size_t handlerSize,
                          const char* decimalSeparator, std::size_t decimalSeparatorSize) {
    static std::string events;
    return zemlix::web::keptAnswer(events, kOutOfMemoryAnswer, [&] {
        return pages().handle(textOf(handler, handlerSize),
                              textOf(decimalSeparator, decimalSeparatorSize));
    });
}

}  // extern "C"
