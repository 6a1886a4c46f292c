// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// JSON strings byte for byte: the escapes, UTF-8 kept, and U+FFFD for every
// byte that belongs to no well-formed sequence.
#include "json_string.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zemlix::json {
namespace {

using namespace std::string_literals;

struct Case {
    std::string text;
    std::string json;
};

const std::string kReplacement = "\uFFFD";

TEST(JsonString, WritesEachTextAsItsJsonString) {
    const std::vector<Case> cases = {
        {"", R"("")"},
        {"14.5 МГц", R"("14.5 МГц")"},
        {"a\"b\\c/d", R"("a\"b\\c/d")"},
        {"\b\f\n\r\t", R"("\b\f\n\r\t")"},
        {"\0\x01\x1f\x7f"s, "\"\\u0000\\u0001\\u001f\x7f\""},
        {"€😀\xEF\xBF\xBE\xF4\x8F\xBF\xBF", "\"€😀\xEF\xBF\xBE\xF4\x8F\xBF\xBF\""},
        // Bytes that never start a sequence, each on its own.
        {"\x80\xBF\xC0\xC1\xF5\xFF", "\"" + kReplacement + kReplacement + kReplacement +
                                         kReplacement + kReplacement + kReplacement + "\""},
        // An overlong form, an encoded surrogate, past U+10FFFF: every byte.
        {"\xC0\xAF", "\"" + kReplacement + kReplacement + "\""},
        {"\xED\xA0\x80", "\"" + kReplacement + kReplacement + kReplacement + "\""},
        {"\xF4\x90\x80\x80",
         "\"" + kReplacement + kReplacement + kReplacement + kReplacement + "\""},
        // A sequence cut short: each of its bytes, before what follows.
        {"\xE2\x82x", "\"" + kReplacement + kReplacement + "x\""},
        {"\xF0\x9F\x98", "\"" + kReplacement + kReplacement + kReplacement + "\""},
        {"\xD0\"", "\"" + kReplacement + "\\\"\""},
        // A byte order mark only where it starts the text.
        {"\xEF\xBB\xBF" "a\xEF\xBB\xBF", "\"a\xEF\xBB\xBF\""},
    };
    for (const Case& entry : cases) {
        std::string json = "[";
        appendJsonString(json, entry.text);
        EXPECT_EQ(json, "[" + entry.json) << entry.text;
    }
}

TEST(JsonString, PlainRunsGoOutAsViewsIntoTheText) {
    const std::string text(1'000'000, '5');
    std::vector<std::string_view> pieces;
    writeJsonString(text + "\n" + text, [&](std::string_view piece) { pieces.push_back(piece); });
    ASSERT_EQ(pieces.size(), 5U);
    EXPECT_EQ(pieces[1].size(), text.size());
    EXPECT_EQ(pieces[2], "\\n");
    EXPECT_EQ(pieces[3].size(), text.size());
}

}  // namespace
}  // namespace zemlix::json
