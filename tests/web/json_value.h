// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A strict reader of the JSON that the web boundary writes, for its tests:
// an independent check that the text is well formed and has the shape the
// web page reads. Numbers are whole; the short escapes (\n, \t, ...) and
// the \u00XX ones are read as the ASCII characters the writer escapes.
#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zemlix::web::testing {

// Parses a JSON text by recursive descent into a tree of JsonValue. JsonReader::read makes a
// reader for one text; readValue chooses by the next character and calls the function for that
// kind, and objects and arrays call readValue again for what they hold. These functions share the
// position at_, which only moves forward. White space is not skipped, so a space between tokens is
// an error. Faults are thrown as exceptions, both for bad text and for a value of another kind
// than the caller asked for.
struct JsonValue;
using JsonObject = std::map<std::string, JsonValue, std::less<>>;
using JsonArray = std::vector<JsonValue>;

// One value of any kind. An accessor for another kind than the one held throws
// std::bad_variant_access, which fails the test that expected that shape.
struct JsonValue {
    // nullptr_t comes first, so a default-made value is null.
    std::variant<std::nullptr_t, bool, long long, std::string, JsonArray, JsonObject> value;

    bool isNull() const { return std::holds_alternative<std::nullptr_t>(value); }
    const std::string& string() const { return std::get<std::string>(value); }
    long long number() const { return std::get<long long>(value); }
    bool boolean() const { return std::get<bool>(value); }
    const JsonArray& array() const { return std::get<JsonArray>(value); }
    const JsonObject& object() const { return std::get<JsonObject>(value); }
    // Works on objects only. A missing key throws instead of giving null, so an absent member is
    // not mistaken for one that is null. The reference lives as long as this value.
    const JsonValue& operator[](std::string_view key) const {
        const auto found = object().find(key);
        if (found == object().end()) {
            throw std::out_of_range("no member " + std::string(key));
        }
        return found->second;
    }
};

class JsonReader {
public:
    // Throws std::invalid_argument for text that is not one JSON value.
    static JsonValue read(std::string_view text) {
        JsonReader reader(text);
        JsonValue value = reader.readValue();
        // Without this check, text such as "null null" would pass as its first value.
        if (reader.at_ != text.size()) {
            throw std::invalid_argument("text after the JSON value");
        }
        return value;
    }

private:
    explicit JsonReader(std::string_view text) : text_(text) {}

    [[noreturn]] void fail(const std::string& what) const {
        throw std::invalid_argument(what + " at " + std::to_string(at_));
    }
    // Gives '\0' past the end, so callers can compare without testing the length first.
    char peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }
    void expect(char c) {
        if (peek() != c) {
            fail(std::string("expected ") + c);
        }
        ++at_;
    }
    void expectWord(std::string_view word) {
        if (text_.substr(at_, word.size()) != word) {
            fail("expected " + std::string(word));
        }
        at_ += word.size();
    }

    JsonValue readValue() {
        // Whatever opens none of the other kinds goes to readNumber, which also reports an empty
        // text or a stray character.
        switch (peek()) {
            case '{':
                return {readObject()};
            case '[':
                return {readArray()};
            case '"':
                return {readString()};
            case 't':
                expectWord("true");
                return {true};
            case 'f':
                expectWord("false");
                return {false};
            case 'n':
                expectWord("null");
                return {nullptr};
            default:
                return {readNumber()};
        }
    }

    JsonObject readObject() {
        JsonObject object;
        expect('{');
        while (peek() != '}') {
            // A comma is required before every member but the first. In {"a":1,} the comma is
            // taken, and then readString finds } where a quote must be.
            if (!object.empty()) {
                expect(',');
            }
            std::string key = readString();
            expect(':');
            // emplace leaves the first value in place and answers false for a key already there,
            // which is reported here.
            if (!object.emplace(std::move(key), readValue()).second) {
                fail("a key twice");
            }
        }
        expect('}');
        return object;
    }

    JsonArray readArray() {
        JsonArray array;
        expect('[');
        // An array left open ends too: at the end of the text peek gives '\0', and expect or
        // readValue throws.
        while (peek() != ']') {
            if (!array.empty()) {
                expect(',');
            }
            array.push_back(readValue());
        }
        expect(']');
        return array;
    }

    std::string readString() {
        std::string text;
        expect('"');
        while (peek() != '"') {
            const char c = peek();
            // The length is tested because '\0' from peek may mean the end. The cast keeps the
            // bytes of UTF-8 letters, which are negative where char is signed, from counting as
            // control characters; they are copied one by one.
            if (at_ >= text_.size() || static_cast<unsigned char>(c) < 0x20) {
                fail("an unescaped control character or an open string");
            }
            ++at_;
            if (c != '\\') {
                text += c;
                continue;
            }
            const char escaped = peek();
            ++at_;
            // Pairs of an escape's letter and the character it stands for: 'n' is at 8 and the
            // line feed at 9. Only even places are letters, so a raw line feed after a backslash,
            // found at 9, is refused.
            constexpr std::string_view kShortEscapes = "\"\"\\\\b\bf\fn\nr\rt\t";
            const std::size_t shortEscape = kShortEscapes.find(escaped);
            if (shortEscape != std::string_view::npos && shortEscape % 2 == 0) {
                text += kShortEscapes[shortEscape + 1];
            } else if (escaped == 'u' && text_.substr(at_, 2) == "00") {
                text += static_cast<char>(
                    std::stoi(std::string(text_.substr(at_ + 2, 2)), nullptr, 16));
                at_ += 4;
            } else {
                fail("an escape the writer does not make");
            }
        }
        expect('"');
        return text;
    }

    // Stops at the first character that is not a digit, so "1.5" is read as 1 and the caller then
    // fails on the full stop. A number too large for long long makes stoll throw
    // std::out_of_range.
    long long readNumber() {
        const std::size_t begin = at_;
        if (peek() == '-') {
            ++at_;
        }
        while (peek() >= '0' && peek() <= '9') {
            ++at_;
        }
        // No character taken, or a minus sign alone. The first test also keeps at_ - 1 from going
        // below 0.
        if (at_ == begin || text_[at_ - 1] == '-') {
            fail("expected a value");
        }
        return std::stoll(std::string(text_.substr(begin, at_ - begin)));
    }

    // Only a view: the caller's text must outlive the reader. The values made from it own their
    // strings.
    std::string_view text_;
    std::size_t at_ = 0;
};

}  // namespace zemlix::web::testing
