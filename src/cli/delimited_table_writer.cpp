// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "delimited_table_writer.h"

namespace zemlix::cli {

namespace {

constexpr std::string_view kMessagesColumn = "сообщения";
constexpr std::string_view kMessageJoint = " | ";

}  // namespace

DelimitedTableWriter::DelimitedTableWriter(const Dialect& dialect, const PageCommand& command,
                                           std::ostream& out)
    : TableWriter(command, out),
      dialect_(dialect),
      inputCount_(command.page().inputs.size()),
      resultCount_(command.page().resultLines.size()) {}

void DelimitedTableWriter::begin() {
    std::size_t column = 0;
    for (std::size_t i = 0; i < inputCount_; ++i) {
        field(column++, command_.inputColumns[i]);
    }
    for (std::size_t i = 0; i < resultCount_; ++i) {
        field(column++, command_.resultColumns[i]);
    }
    field(column, kMessagesColumn);
    endLine();
}

void DelimitedTableWriter::writeRow(std::span<const std::string_view> texts, const PageRun& run) {
    std::size_t column = 0;
    for (std::size_t i = 0; i < inputCount_; ++i) {
        field(column++, i < texts.size() ? texts[i] : std::string_view());
    }
    for (std::size_t i = 0; i < resultCount_; ++i) {
        field(column++, run.resultNumber(i));
    }
    messages_.clear();
    for (std::size_t i = 0; i < run.messages().size(); ++i) {
        if (i > 0) {
            messages_ += kMessageJoint;
        }
        messages_ += run.messages()[i];
    }
    field(column, messages_);
    endLine();
    rowEnded();
}

void DelimitedTableWriter::field(std::size_t column, std::string_view text) {
    if (column > 0) {
        buffer_ += dialect_.separator;
    }
    const bool quoted = dialect_.quotesFields && (text.find_first_of("\"\r\n") != text.npos ||
                                                  text.find(dialect_.separator) != text.npos);
    if (!quoted) {
        buffer_ += text;
        return;
    }
    buffer_ += '"';
    for (const char c : text) {
        if (c == '"') {
            buffer_ += '"';
        }
        buffer_ += c;
    }
    buffer_ += '"';
}

void DelimitedTableWriter::endLine() { buffer_ += dialect_.lineEnd; }

}  // namespace zemlix::cli
