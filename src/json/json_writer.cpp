// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "json_writer.h"

#include "json_number.h"
#include "json_string.h"

namespace zemlix::json {

// Builds JSON in one string; values, keys and opening brackets pass through separate() first. Each
// open container has a flag: its first entry sets it, later entries write a comma. A key sets
// afterKey_, so its value gets no comma: key("a"), value(1), key("b"), value(2) in an object gives
// "a":1,"b":2 with the names quoted. Begin and end calls must pair up.
void JsonWriter::separate() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!filled_.empty()) {
        if (filled_.back()) {
            text_ += ',';
        }
        filled_.back() = true;
    }
}

void JsonWriter::beginObject() {
    separate();
    text_ += '{';
    filled_.push_back(false);
}

void JsonWriter::endObject() {
    // Needs an open container. The parent's flag was set when this object began, so a following
    // sibling still gets its comma.
    filled_.pop_back();
    text_ += '}';
}

void JsonWriter::beginArray() {
    separate();
    text_ += '[';
    filled_.push_back(false);
}

void JsonWriter::endArray() {
    filled_.pop_back();
    text_ += ']';
}

void JsonWriter::key(std::string_view name) {
    separate();
    appendJsonString(text_, name);
    text_ += ':';
    afterKey_ = true;
}

void JsonWriter::value(std::string_view text) {
    separate();
    appendJsonString(text_, text);
}

void JsonWriter::value(int number) {
    separate();
    text_ += std::to_string(number);
}

void JsonWriter::value(double number) {
    separate();
    appendJsonNumber(text_, number);
}

void JsonWriter::value(bool truth) {
    separate();
    text_ += truth ? "true" : "false";
}

void JsonWriter::null() {
    separate();
    text_ += "null";
}

}  // namespace zemlix::json
