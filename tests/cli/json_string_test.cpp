// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A text written as a JSON string in pieces must be, byte for byte, what Qt
// writes for the whole text at once, wherever the pieces are cut: in a
// multi-byte sequence, in a broken one, between bytes that are not UTF-8.
#include "json_string.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QString>
#include <random>
#include <string>
#include <vector>

namespace zemlix::cli {
namespace {

using namespace std::string_literals;

std::string qtJsonString(const std::string& text) {
    const QJsonArray array{QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))};
    const QByteArray json = QJsonDocument(array).toJson(QJsonDocument::Compact);
    return json.mid(1, json.size() - 2).toStdString();  // without the brackets
}

std::string inPieces(const std::string& text, std::size_t piece) {
    std::string json;
    writeJsonString(
        text, [&json](std::string_view part) { json += part; }, piece);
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
                                         "\xf4\x90\x80\x80"};

TEST(JsonString, PiecesJoinToWhatQtWritesForTheWhole) {
    std::mt19937 random(14);
    std::uniform_int_distribution<std::size_t> part(0, kParts.size() - 1);
    std::uniform_int_distribution<int> length(0, 40);
    for (int round = 0; round < 5000; ++round) {
        std::string text;
        for (int i = length(random); i > 0; --i) {
            text += kParts[part(random)];
        }
        const std::string expected = qtJsonString(text);
        for (const std::size_t piece : {4, 5, 6, 7, 9, 16}) {
            ASSERT_EQ(inPieces(text, piece), expected) << "piece " << piece << ": " << text;
        }
    }
}

TEST(JsonString, LongTextsAcrossTheDefaultPiece) {
    const std::vector<std::string> texts = {
        std::string(200'000, '5'),
        std::string(200'000, '\xff'),
        std::string(100'001, '\x80'),
        [] {
            std::string text;
            for (int i = 0; i < 50'000; ++i) {
                text += i % 7 == 0 ? "\xe2\x82" : "жx€😀\"";
            }
            return text;
        }(),
    };
    for (const std::string& text : texts) {
        EXPECT_EQ(inPieces(text, kJsonStringPiece), qtJsonString(text)) << text.substr(0, 8);
    }
}

TEST(JsonString, EmptyTextIsTwoQuotes) { EXPECT_EQ(inPieces("", kJsonStringPiece), "\"\""); }

}  // namespace
}  // namespace zemlix::cli
