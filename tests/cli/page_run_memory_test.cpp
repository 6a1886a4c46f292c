// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A row's text may be as long as the memory allows, and a table's memory is
// bound by a few times its longest line: the run of a page must not copy a
// long text again and again on its way into the message that quotes it.
// The program's allocations are watched to count the large blocks.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "allocation_hook.h"
#include "decimal_separator.h"
#include "page_commands.h"
#include "page_run.h"

namespace {

// Blocks of this size and more are counted.
std::size_t countedFrom = 0;
std::size_t countedBytes = 0;

bool countLarge(std::size_t size) {
    if (size >= countedFrom) {
        countedBytes += size;
    }
    return false;
}

}  // namespace

namespace zemlix::cli {
namespace {

constexpr std::size_t kLength = 1000 * 1000;

// The bytes in blocks of half the text's length or more that one run of
// the T-network page allocates with `texts`, whose first is the long one.
std::size_t largeBytesOfRun(PageRunner& runner, const std::vector<std::string_view>& texts) {
    countedFrom = kLength / 2;
    countedBytes = 0;
    zemlix::testing::setAllocationHook(countLarge);
    const PageRun& run = runner.run(texts);
    zemlix::testing::setAllocationHook(nullptr);
    EXPECT_EQ(run.status(), kFailed);
    EXPECT_EQ(run.messages().size(), 1u);
    EXPECT_NE(run.messages().front().find(texts.front()), std::string_view::npos)
        << "the message quotes the text whole";
    return countedBytes;
}

TEST(PageRunMemory, ALongTextIsCopiedOnlyIntoItsMessage) {
    const calc::DecimalSeparator separator;
    PageRunner runner(*findPageCommand("t-network"), separator);
    const std::string digits(kLength, '5');
    const std::vector<std::string_view> texts{digits, "50", "200"};
    // The exception's message and the record of the box it shows: the
    // page reads the text where the row has it, and the run's messages
    // are the record's own.
    EXPECT_LE(largeBytesOfRun(runner, texts), 2 * (kLength + 64));
    // Again on the same runner, whose record keeps its memory.
    EXPECT_LE(largeBytesOfRun(runner, texts), 2 * (kLength + 64));
}

}  // namespace
}  // namespace zemlix::cli
