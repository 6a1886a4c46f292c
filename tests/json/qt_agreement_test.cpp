// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A text written as a JSON string must be, byte for byte, what Qt's JSON
// writer gives for the same bytes read with QString::fromUtf8: whole
// characters, broken ones, bytes that are not UTF-8, in any mix.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QString>
#include <random>
#include <string>
#include <vector>

#include "json_string.h"

namespace zemlix::json {
namespace {

using namespace std::string_literals;

// Makes the reference text. QJsonDocument holds an array or an object at its top level, so the
// string goes in as the only element of an array. The size is passed along with the address, so a
// NUL inside the text is read like any other byte.
std::string qtJsonString(const std::string& text) {
    const QJsonArray array{QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))};
    // The compact form has no spaces or line breaks, so only the brackets surround the string: for
    // the text a, Qt gives five bytes, and taking three from index 1 leaves the letter in its
    // quotes.
    const QByteArray json = QJsonDocument(array).toJson(QJsonDocument::Compact);
    return json.mid(1, json.size() - 2).toStdString();  // without the brackets
}

std::string ourJsonString(const std::string& text) {
    std::string json;
    appendJsonString(json, text);
    return json;
}

// Whole characters of one to four bytes, their broken starts, lone
// continuation bytes, bytes that never start a character, encoded
// surrogates and overlong forms, and what JSON escapes.
const std::vector<std::string> kParts = {"a",
                                         "5",
                                         " ",
                                         "\"",
                                         "\\",
                                         "\x01",
                                         "\x1f",
                                         "\r",
                                         "\0"s,
                                         "\x7f",
                                         "ж",
                                         "\xd0",
                                         "€",
                                         "\xe2\x82",
                                         "\xe2",
                                         "😀",
                                         "\xf0\x9f\x98",
                                         "\xf0\x9f",
                                         "\xf0",
                                         "\x80",
                                         "\xbf",
                                         "\xc0\xaf",
                                         "\xc1",
                                         "\xf5",
                                         "\xff",
                                         "\xfe",
                                         "\xed\xa0\x80",
                                         "\xe0\x80\x80",
                                         "\xf4\x90\x80\x80",
                                         "\xef\xbb\xbf",
                                         "\xef\xbf\xbe",
                                         "\b",
                                         "\t",
                                         "\n",
                                         "/"};

TEST(JsonStringAsQt, MixesOfWholeAndBrokenCharacters) {
    // The seed is fixed, so a failing round comes back in the next run with the same library.
    std::mt19937 random(14);
    std::uniform_int_distribution<std::size_t> part(0, kParts.size() - 1);
    std::uniform_int_distribution<int> length(0, 40);
    for (int round = 0; round < 30000; ++round) {
        std::string text;
        // The number of parts is drawn once, before the first pass, and 0 gives an empty text.
        // Neighbouring parts can also join: \xd0 followed by \x80 makes the whole character
        // U+0400, so a broken start is not always broken in the finished text.
        for (int i = length(random); i > 0; --i) {
            text += kParts[part(random)];
        }
        ASSERT_EQ(ourJsonString(text), qtJsonString(text)) << text;
    }
}

TEST(JsonStringAsQt, EveryTextOfUpToThreeBytes) {
    for (unsigned first = 0; first < 256; ++first) {
        for (unsigned second = 0; second < 256; ++second) {
            // Each of the 65,536 pairs is tried alone and with four different third bytes: the
            // lowest and the highest continuation byte, an ASCII letter, and a byte that UTF-8
            // never uses. That makes 327,680 texts.
            for (const std::string end : {"", "\x80", "\xbf", "a", "\xff"}) {
                const std::string text =
                    std::string{static_cast<char>(first), static_cast<char>(second)} + end;
                ASSERT_EQ(ourJsonString(text), qtJsonString(text)) << first << ' ' << second;
            }
        }
    }
}

TEST(JsonStringAsQt, LongTexts) {
    const std::vector<std::string> texts = {
        std::string(200'000, '5'),
        std::string(200'000, '\xff'),
        std::string(100'001, '\x80'),
        [] {
            std::string text;
            // Every seventh piece, from the first on, is a euro sign without its last byte, and
            // the lead byte of the next ж cuts it off. The text comes to 485,713 bytes, with
            // broken and whole characters and quotes to escape throughout.
            for (int i = 0; i < 50'000; ++i) {
                text += i % 7 == 0 ? "\xe2\x82" : "жx€😀\"";
            }
            return text;
        }(),
    };
    for (const std::string& text : texts) {
        EXPECT_EQ(ourJsonString(text), qtJsonString(text)) << text.substr(0, 8);
    }
}

TEST(JsonStringAsQt, EmptyTextIsTwoQuotes) { EXPECT_EQ(ourJsonString(""), qtJsonString("")); }

}  // namespace
}  // namespace zemlix::json
