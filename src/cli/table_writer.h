// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the rows of a table in one of its formats. Rows are gathered in a
// buffer and handed to the output stream in large chunks; a text larger
// than a chunk goes out as it is, never copied.
#pragma once

#include <memory>
#include <optional>
#include <ostream>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "decimal_separator.h"
#include "page_check.h"
#include "page_commands.h"
#include "page_run.h"

namespace zemlix::cli {

enum class TableFormat { Tsv, Csv, JsonLines };

// The format called `name` on the command line ("tsv", "csv", "json").
std::optional<TableFormat> tableFormatNamed(std::string_view name);

class OutputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TableWriter {
public:
    virtual ~TableWriter() = default;
    TableWriter(const TableWriter&) = delete;
    TableWriter& operator=(const TableWriter&) = delete;

    // What comes before the first row, such as a header line.
    virtual void begin() = 0;

    // One row: the line it was read from, its first texts (those that the
    // page takes at the most, or fewer when the line has fewer), what its
    // run showed, and the check of the run when the table has one.
    virtual void writeRow(std::string_view line, std::span<const std::string_view> texts,
                          const PageRun& run, const check::PageCheck* check) = 0;

    // Hands everything written so far to the output stream and flushes it.
    // Throws OutputError when the stream cannot take it.
    void flush();

protected:
    TableWriter(const PageCommand& command, std::ostream& out) : command_(command), out_(out) {}

    // Adds bytes to the table.
    void write(std::string_view bytes) {
        if (buffer_.size() + bytes.size() <= kWriteChunk) {
            buffer_ += bytes;
        } else {
            writeBeyondChunk(bytes);
        }
    }

    const PageCommand& command_;

private:
    // Large enough that one write carries hundreds of rows.
    static constexpr std::size_t kWriteChunk = 64 * 1024;

    // Writes the buffer out, then keeps `bytes` in it, or writes them out
    // too when they fill a chunk on their own.
    void writeBeyondChunk(std::string_view bytes);
    // Hands bytes to the output stream; throws OutputError when it fails.
    void send(std::string_view bytes);

    std::ostream& out_;
    std::string buffer_;
};

// A table of the page's runs, with the columns of the check when
// `withCheck`; numbers of the check with `separator`.
std::unique_ptr<TableWriter> makeTableWriter(TableFormat format, const PageCommand& command,
                                             bool withCheck,
                                             const calc::DecimalSeparator& separator,
                                             std::ostream& out);

}  // namespace zemlix::cli
