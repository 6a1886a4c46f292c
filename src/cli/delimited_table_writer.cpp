// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "delimited_table_writer.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "check_columns.h"
#include "significant_text.h"

namespace zemlix::cli {

namespace {

// Writes a table through the base class's `write`, field by field: a header line from `begin`,
// then one line for each `writeRow`. Both number their fields from 0 with a running column, and
// `startField` puts a separator before every field but number 0. Whole texts go through `field`,
// while the joined messages use the same start, text and end steps directly. The dialect decides
// whether a text is quoted, escaped or written as it is.
constexpr std::string_view kMessagesColumn = "сообщения";
constexpr std::string_view kMessageJoint = " | ";

}  // namespace

DelimitedTableWriter::DelimitedTableWriter(const Dialect& dialect, const PageCommand& command,
                                           bool withCheck, const calc::DecimalSeparator& separator,
                                           std::ostream& out)
    : TableWriter(command, out),
      dialect_(dialect),
      inputCount_(command.page().inputs.size()),
      resultCount_(command.page().resultLines.size()),
      withCheck_(withCheck),
      separator_(separator) {}

void DelimitedTableWriter::begin() {
    std::size_t column = 0;
    for (std::size_t i = 0; i < inputCount_; ++i) {
        field(column++, command_.inputColumn(i));
    }
    for (std::size_t i = 0; i < resultCount_; ++i) {
        field(column++, command_.resultColumn(i));
    }
    // The header goes by `withCheck_`, but a row goes by its `check` pointer. The columns line up
    // only if rows carry a check exactly when the writer was built with one.
    if (withCheck_) {
        for (const std::string& name : check::checkColumnNames(command_.page())) {
            field(column++, name);
        }
    }
    field(column, kMessagesColumn);
    endLine();
}

void DelimitedTableWriter::writeRow(std::string_view, std::span<const std::string_view> texts,
                                    const PageRun& run, const check::PageCheck* check) {
    std::size_t column = 0;
    for (std::size_t i = 0; i < inputCount_; ++i) {
        // A text left out still gets its empty field, so the later columns stay in place. Texts
        // past the page's inputs are not written.
        field(column++, i < texts.size() ? texts[i] : std::string_view());
    }
    for (std::size_t i = 0; i < resultCount_; ++i) {
        field(column++, run.resultNumber(i));
    }
    if (check != nullptr) {
        for (const std::optional<double>& value : check::checkColumnValues(*check)) {
            // A check value that is absent becomes an empty field, not a missing one.
            field(column++, value ? check::shortestText(*value, separator_) : "");
        }
    }
    // The messages joined into one field, written piece by piece: a message
    // may quote a text of any length.
    const std::vector<std::string_view>& messages = run.messages();
    // The opening quote goes out before any message, so all of them are looked at first. The joint
    // holds no quote, comma, tab or line break and so never forces quotes by itself.
    const bool quoted = std::any_of(messages.begin(), messages.end(),
                                    [this](const auto& message) { return needsQuotes(message); });
    startField(column, quoted);
    for (std::size_t i = 0; i < messages.size(); ++i) {
        if (i > 0) {
            fieldText(kMessageJoint, quoted);
        }
        fieldText(messages[i], quoted);
    }
    endField(quoted);
    endLine();
}

bool DelimitedTableWriter::needsQuotes(std::string_view text) const {
    // With kCsv the text 1,5 goes in quotes because of its comma; with kTsv nothing does.
    return dialect_.quotesFields && (text.find_first_of("\"\r\n") != text.npos ||
                                     text.find(dialect_.separator) != text.npos);
}

void DelimitedTableWriter::field(std::size_t column, std::string_view text) {
    const bool quoted = needsQuotes(text);
    startField(column, quoted);
    fieldText(text, quoted);
    endField(quoted);
}

void DelimitedTableWriter::startField(std::size_t column, bool quoted) {
    if (column > 0) {
        write(std::string_view(&dialect_.separator, 1));
    }
    if (quoted) {
        write("\"");
    }
}

template <typename Escape>
void DelimitedTableWriter::writeEscaped(std::string_view text, std::string_view special,
                                        Escape escape) {
    // Each turn writes the stretch before the next special byte, then its replacement. When none
    // is left, `found` is npos and `substr` gives the whole rest. In quotes, a"b goes out as a,
    // then two quotes, then b.
    while (true) {
        const std::size_t found = text.find_first_of(special);
        write(text.substr(0, found));
        if (found == text.npos) {
            return;
        }
        write(escape(text[found]));
        text.remove_prefix(found + 1);
    }
}

void DelimitedTableWriter::fieldText(std::string_view text, bool quoted) {
    if (quoted) {
        writeEscaped(text, "\"", [](char) { return "\"\""; });
    } else if (dialect_.escapesReturns) {
        // The backslash is doubled so that a reader can tell an escaped return from a backslash
        // and an r that stood in the text.
        writeEscaped(text, "\r\\", [](char c) { return c == '\r' ? "\\r" : "\\\\"; });
    } else {
        write(text);
    }
}

void DelimitedTableWriter::endField(bool quoted) {
    if (quoted) {
        write("\"");
    }
}

void DelimitedTableWriter::endLine() { write(dialect_.lineEnd); }

}  // namespace zemlix::cli
