// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A table as lines of fields: a header line naming the columns, then one
// line per row with its input texts, the number text of each result line
// and the texts of its boxes joined by " | ".
#pragma once

#include <string>
#include <string_view>

#include "table_writer.h"

namespace zemlix::cli {

class DelimitedTableWriter final : public TableWriter {
public:
    struct Dialect {
        char separator;
        std::string_view lineEnd;
        bool quotesFields;    // as RFC 4180: where a field holds a quote, separator or line break
        bool escapesReturns;  // a carriage return as backslash-r, a backslash as two
    };
    // Tab-separated values: no field ever holds a tab or a line feed (they
    // split the rows read), and none holds a raw carriage return, which
    // many readers also take for a line's end.
    static constexpr Dialect kTsv{'\t', "\n", false, true};
    static constexpr Dialect kCsv{',', "\r\n", true, false};

    DelimitedTableWriter(const Dialect& dialect, const PageCommand& command, bool withCheck,
                         const calc::DecimalSeparator& separator, std::ostream& out);

    void begin() override;
    void writeRow(std::string_view line, std::span<const std::string_view> texts,
                  const PageRun& run, const check::PageCheck* check) override;

private:
    // Whether a field that holds `text` goes in quotes.
    bool needsQuotes(std::string_view text) const;
    // Writes a field, after a separator unless it is the line's first.
    void field(std::size_t column, std::string_view text);
    // A field in parts: its start, its text in one or more pieces, its end.
    void startField(std::size_t column, bool quoted);
    void fieldText(std::string_view text, bool quoted);
    // Writes `text` with every byte of `special` as `escape` gives it.
    template <typename Escape>
    void writeEscaped(std::string_view text, std::string_view special, Escape escape);
    void endField(bool quoted);
    void endLine();

    Dialect dialect_;
    std::size_t inputCount_;
    std::size_t resultCount_;
    bool withCheck_;
    calc::DecimalSeparator separator_;
};

}  // namespace zemlix::cli
