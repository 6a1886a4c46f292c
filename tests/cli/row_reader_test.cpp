// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "row_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text_input.h"

namespace zemlix::cli {
namespace {

using testing::textInput;

std::vector<std::string> rowsOf(ReadBytes read) {
    RowReader reader(std::move(read));
    std::vector<std::string> rows;
    while (const auto row = reader.next()) {
        rows.emplace_back(*row);
    }
    return rows;
}

// Longer than the reader's chunk, so that it spans several reads.
const std::string kLongText(200'000, '7');

const std::string kInput = std::string("14\t50\t200\n") +  // LF
                           "\n"                            // empty: skipped
                           "7\t50\r\n"                     // CRLF
                           "\r\n"                          // empty with CRLF: skipped
                           "a\rb\n"                        // a CR inside stays
                           "\t\t\n" +                      // only tabs: a row of empty texts
                           std::string("1\0002\n", 4) +    // a NUL byte stays
                           kLongText +
                           "\n" +
                           "\xff\xfe\n"  // not UTF-8: the bytes as they are
                           "last";       // no line ending at the end

const std::vector<std::string> kRows = {
    "14\t50\t200", "7\t50",    "a\rb", "\t\t", std::string("1\0002", 3),
    kLongText,     "\xff\xfe", "last"};

class RowReading : public ::testing::TestWithParam<std::size_t> {};

TEST_P(RowReading, FindsTheSameRowsHoweverTheInputArrives) {
    EXPECT_EQ(rowsOf(textInput(kInput, GetParam())), kRows);
}

INSTANTIATE_TEST_SUITE_P(PieceSizes, RowReading, ::testing::Values(1, 2, 3, 4096, 65536, 1 << 30));

TEST(RowReader, EmptyInputsHaveNoRows) {
    EXPECT_TRUE(rowsOf(textInput("")).empty());
    EXPECT_TRUE(rowsOf(textInput("\n\r\n\n")).empty());
}

TEST(RowReader, ReadErrorsReachTheCaller) {
    RowReader reader([](std::span<char>) -> std::size_t { throw InputError("broken"); });
    EXPECT_THROW(reader.next(), InputError);
}

TEST(SplitRow, SplitsAtEveryTab) {
    std::vector<std::string_view> texts = {"left over"};
    splitRow("14", texts);
    EXPECT_EQ(texts, (std::vector<std::string_view>{"14"}));
    splitRow("14\t\t200", texts);
    EXPECT_EQ(texts, (std::vector<std::string_view>{"14", "", "200"}));
    splitRow("\t", texts);
    EXPECT_EQ(texts, (std::vector<std::string_view>{"", ""}));
    splitRow(" 1 \t2,5 \t", texts);
    EXPECT_EQ(texts, (std::vector<std::string_view>{" 1 ", "2,5 ", ""}));
}

}  // namespace
}  // namespace zemlix::cli
