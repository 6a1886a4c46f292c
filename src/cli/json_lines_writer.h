// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A table as JSON Lines: one object per row with its input texts ("texts"),
// the lines a one-shot run prints to stdout ("labels") and to stderr
// ("messages"), its exit status ("status") and the number text of each
// result line ("results", empty where the run wrote none). Bytes that are
// not UTF-8 become U+FFFD. "texts" holds every text of the line, even past
// those that the page takes.
#pragma once

#include "table_writer.h"

namespace zemlix::cli {

class JsonLinesWriter final : public TableWriter {
public:
    JsonLinesWriter(const PageCommand& command, std::ostream& out) : TableWriter(command, out) {}

    void begin() override {}
    void writeRow(std::string_view line, std::span<const std::string_view> texts,
                  const PageRun& run, const check::PageCheck* check) override;

private:
    // A string of an array, after a comma unless it is the `first`.
    void element(std::string_view text, bool& first);
};

}  // namespace zemlix::cli
