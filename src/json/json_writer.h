// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes JSON text member by member, with the commas between values and
// the strings as writeJsonString gives them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zemlix::json {

class JsonWriter {
public:
    void beginObject();
    void endObject();
    void beginArray();
    void endArray();

    // The name of the next member of the object being written.
    void key(std::string_view name);

    void value(std::string_view text);
    void value(const char* text) { value(std::string_view(text)); }
    void value(int number);
    // Shortest round trip; null for infinities and NaN, which JSON lacks.
    void value(double number);
    void value(bool truth);
    void null();

    const std::string& text() const { return text_; }

private:
    // Puts the comma before a value that follows another in its container.
    void separate();

    std::string text_;
    // For each open container, whether it holds a value already.
    std::vector<bool> filled_;
    bool afterKey_ = false;
};

}  // namespace zemlix::json
