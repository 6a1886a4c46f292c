// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "json_writer.h"

namespace zemlix::web {

namespace {

void appendString(std::string& out, std::string_view text) {
    constexpr std::string_view kHexDigits = "0123456789abcdef";
    out += '"';
    for (const char c : text) {
        // As a signed char, a UTF-8 byte from 0x80 up would be negative and be taken for a control
        // byte below.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            out += "\\u00";
            out += kHexDigits[byte >> 4];
            out += kHexDigits[byte & 0xF];
        } else {
            out += c;
        }
    }
    out += '"';
}

}  // namespace

// In {"a":1,"b":2} the first key only sets the flag, each value clears afterKey_ and gets no
// comma, and the second key finds the flag set and writes one.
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
    appendString(text_, name);
    text_ += ':';
    afterKey_ = true;
}

void JsonWriter::value(std::string_view text) {
    separate();
    appendString(text_, text);
}

void JsonWriter::value(int number) {
    separate();
    text_ += std::to_string(number);
}

void JsonWriter::value(bool truth) {
    separate();
    text_ += truth ? "true" : "false";
}

void JsonWriter::null() {
    separate();
    text_ += "null";
}

}  // namespace zemlix::web
