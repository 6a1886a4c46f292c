// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "table_writer.h"

#include "delimited_table_writer.h"
#include "json_lines_writer.h"

namespace zemlix::cli {

namespace {

// Carries a table's bytes to the output stream and picks the writer for a format. Bytes gather in
// buffer_ until the next ones would pass kWriteChunk or flush is called. The stream's state is
// tested after every write and flush, so a failure surfaces as an OutputError.
void requireWritten(const std::ostream& out) {
    if (!out) {
        throw OutputError("cannot write the table");
    }
}

}  // namespace

// Names match exactly: "TSV" gives nullopt.
std::optional<TableFormat> tableFormatNamed(std::string_view name) {
    if (name == "tsv") {
        return TableFormat::Tsv;
    }
    if (name == "csv") {
        return TableFormat::Csv;
    }
    if (name == "json") {
        return TableFormat::JsonLines;
    }
    return std::nullopt;
}

void TableWriter::flush() {
    send(buffer_);
    buffer_.clear();
    out_.flush();
    // Tested again after send, because the stream may hold bytes back and fail only when flushed.
    requireWritten(out_);
}

// The buffer goes first to keep the bytes in order. With 65,000 bytes buffered, 1,000 more would
// pass 65,536: the buffer is sent and the 1,000 start the next one, while 70,000 would go straight
// to the stream.
void TableWriter::writeBeyondChunk(std::string_view bytes) {
    send(buffer_);
    buffer_.clear();
    if (bytes.size() < kWriteChunk) {
        buffer_ += bytes;
    } else {
        send(bytes);
    }
}

void TableWriter::send(std::string_view bytes) {
    out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    requireWritten(out_);
}

std::unique_ptr<TableWriter> makeTableWriter(TableFormat format, const PageCommand& command,
                                             bool withCheck,
                                             const calc::DecimalSeparator& separator,
                                             std::ostream& out) {
    switch (format) {
        case TableFormat::Tsv:
            return std::make_unique<DelimitedTableWriter>(DelimitedTableWriter::kTsv, command,
                                                          withCheck, separator, out);
        case TableFormat::Csv:
            return std::make_unique<DelimitedTableWriter>(DelimitedTableWriter::kCsv, command,
                                                          withCheck, separator, out);
        case TableFormat::JsonLines:
            return std::make_unique<JsonLinesWriter>(command, out);
    }
    // Reached only by a value outside the enumerators.
    return nullptr;
}

}  // namespace zemlix::cli
