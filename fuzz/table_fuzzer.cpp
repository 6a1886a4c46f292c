// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzz target: zemlix-calc's tables. The first byte picks the page and how
// the input arrives (in pieces of 1 to 64 bytes), the rest is the table. It
// runs in every format, and each output must be well-formed with one line
// per row of the input: TSV with the page's columns, RFC 4180 CSV with the
// same fields, JSON Lines whose texts are every text of the row as Qt reads
// it, and all three agreeing on results, messages and the exit status.
#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "command_line_calculator.h"
#include "fuzz_check.h"
#include "page_commands.h"

namespace {

using namespace zemlix;
using Fields = std::vector<std::string>;

// The rows as the table reads them, found here independently: lines ended
// by LF, a CR before the LF dropped, empty lines skipped; a last line
// without LF is taken as it is.
std::vector<std::string_view> rowsOf(std::string_view table) {
    // A CR is dropped only in front of an LF, so "a\r\n\r\nb\r" gives two rows, "a" and "b\r". The
    // views point into the table, which must outlive them.
    std::vector<std::string_view> rows;
    while (!table.empty()) {
        const std::size_t feed = table.find('\n');
        std::string_view line = table.substr(0, feed);
        if (feed != std::string_view::npos && line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        // Tested after the CR is gone, so a line holding only "\r\n" counts as empty too.
        if (!line.empty()) {
            rows.push_back(line);
        }
        // Without an LF the whole rest is consumed. Computing npos + 1 instead would wrap to 0,
        // remove nothing and loop forever.
        table.remove_prefix(feed == std::string_view::npos ? table.size() : feed + 1);
    }
    return rows;
}

// Gives one part more than there are separators, so empty parts are kept: "a\t" gives "a" and "",
// and an empty text gives one empty part. Callers must therefore cut off a final line feed first,
// or they get an extra empty line.
Fields splitAt(std::string_view text, char separator) {
    Fields parts;
    while (true) {
        const std::size_t at = text.find(separator);
        parts.emplace_back(text.substr(0, at));
        if (at == std::string_view::npos) {
            return parts;
        }
        text.remove_prefix(at + 1);
    }
}

// A TSV field as written, with its escapes undone: a backslash and an r
// stand for a carriage return, two backslashes for one.
std::string unescapedTsvField(std::string_view field) {
    std::string text;
    for (std::size_t i = 0; i < field.size(); ++i) {
        // A backslash before any other character, or at the very end, is no escape and stays as it
        // is.
        if (field[i] == '\\' && i + 1 < field.size() &&
            (field[i + 1] == 'r' || field[i + 1] == '\\')) {
            // The increment consumes both characters of the escape. Two backslashes followed by an
            // r thus become one backslash and an r, not a backslash and a carriage return.
            text += field[++i] == 'r' ? '\r' : '\\';
        } else {
            text += field[i];
        }
    }
    return text;
}

// RFC 4180: records ended by CRLF, fields separated by commas, a field in
// quotes when it holds a quote (doubled), a comma, CR or LF.
std::vector<Fields> parseCsv(std::string_view csv, std::string_view input) {
    std::vector<Fields> records;
    Fields record;
    std::string field;
    std::size_t i = 0;
    // Each turn reads one field and the comma or CRLF behind it. The record is stored only at its
    // CRLF, so "a,\r\n" gives one record with the fields "a" and "".
    while (i < csv.size()) {
        if (csv[i] == '"') {
            for (++i;; ++i) {
                fuzz::require(i < csv.size(), "CSV: a quoted field without its end", input);
                if (csv[i] == '"') {
                    // A doubled quote is data and the field goes on; a single one closes it and
                    // leaves i just behind it.
                    if (i + 1 < csv.size() && csv[i + 1] == '"') {
                        field += '"';
                        ++i;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += csv[i];
            }
            // Quoting must be minimal: a quoted field that holds none of these four characters is
            // rejected, although it would parse.
            fuzz::require(!field.empty() && field.find_first_of("\",\r\n") != std::string::npos,
                          "CSV: a field in quotes that needs none", input);
        } else {
            // The quote is among the stop characters so that a bare field such as a"b halts there
            // and fails the check below, instead of being taken as data.
            const std::size_t end = csv.find_first_of(",\r\n\"", i);
            fuzz::require(end != std::string_view::npos, "CSV: a record without CRLF", input);
            field.assign(csv.substr(i, end - i));
            i = end;
        }
        fuzz::require(i < csv.size() && csv[i] != '"', "CSV: a stray quote or a record cut short",
                      input);
        // The field has been moved from, so it is cleared to bring it back to a known empty state
        // before the next one is collected.
        record.push_back(std::move(field));
        field.clear();
        if (csv[i] == ',') {
            ++i;
            continue;
        }
        // This also catches text behind a closing quote, as in "a,b"x, and a CR without its LF.
        fuzz::require(csv.substr(i, 2) == "\r\n", "CSV: a record not ended by CRLF", input);
        i += 2;
        records.push_back(std::move(record));
        record.clear();
    }
    return records;
}

// A key absent from the object arrives here as an undefined value, which is not an array, so the
// first check covers missing keys as well.
std::vector<std::string> stringsOf(const QJsonValue& value, std::string_view input) {
    fuzz::require(value.isArray(), "JSON: a list that is not an array", input);
    std::vector<std::string> strings;
    for (const QJsonValue item : value.toArray()) {
        fuzz::require(item.isString(), "JSON: a list item that is not a string", input);
        strings.push_back(item.toString().toStdString());
    }
    return strings;
}

// The way through QString replaces malformed UTF-8 with the replacement character, so expected
// texts have to take it before they are compared with what JSON carried.
std::string asQtReadsIt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toStdString();
}

// Puts " | " between the parts, as the messages column does: "a" and "b" give "a | b", and no
// parts give an empty text.
std::string joined(const std::vector<std::string>& parts) {
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        text += (i > 0 ? " | " : "") + parts[i];
    }
    return text;
}

// What one run leaves to compare: the exit status and the standard output. Standard error is not
// kept, because runTable already requires it to be empty.
struct TableRun {
    int status;
    std::string out;
};

TableRun runTable(std::string_view page, std::string_view format, std::string_view table,
                  std::size_t piece, std::string_view input) {
    static const calc::DecimalSeparator separator;
    std::ostringstream out;
    std::ostringstream err;
    std::size_t taken = 0;
    const std::vector<std::string_view> arguments = {page, "--table", "--format", format};
    const int status =
        cli::runCommandLine(arguments, separator, out, err, [&](std::span<char> buffer) {
            // The table is handed over in bites limited by the piece size, the buffer and what
            // remains. With a piece of 3 and a large enough buffer, 7 bytes arrive as 3, 3 and 1;
            // after that the count is 0, which marks the end of the input.
            const std::size_t count = std::min({piece, buffer.size(), table.size() - taken});
            std::copy_n(table.data() + taken, count, buffer.data());
            taken += count;
            return count;
        });
    fuzz::require(status == 0 || status == 1, "a table run with a status other than 0 or 1", input);
    fuzz::require(err.str().empty(), "a table run wrote to stderr", input);
    return {status, out.str()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // An empty input has no first byte to choose the page and the piece size from.
    if (size == 0) {
        return 0;
    }
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    // The low two bits pick one of four pages and the upper six the piece size. A first byte of 13
    // gives page 1 and pieces of 1 + 3 = 4 bytes.
    const cli::PageCommand& command = cli::pageCommands()[data[0] % 4];
    const std::size_t piece = 1 + (data[0] >> 2);
    const std::string_view table = input.substr(1);
    const std::vector<std::string_view> rows = rowsOf(table);
    const std::size_t inputs = command.mostTexts();
    // One column per input, one per result line and a last one for the messages. With 3 inputs and
    // 2 result lines that is 6 columns.
    const std::size_t columns = inputs + command.page().resultLines.size() + 1;

    const TableRun tsv = runTable(command.name(), "tsv", table, piece, input);
    const TableRun csv = runTable(command.name(), "csv", table, piece, input);
    const TableRun json = runTable(command.name(), "json", table, piece, input);
    fuzz::require(tsv.status == csv.status && tsv.status == json.status,
                  "the formats disagree on the exit status", input);

    // Checked before the split below, where size() - 1 would wrap around on an empty output.
    fuzz::require(tsv.out.ends_with('\n'), "TSV: not ended by a line feed", input);
    const Fields tsvLines = splitAt(std::string_view(tsv.out).substr(0, tsv.out.size() - 1), '\n');
    const std::vector<Fields> csvRecords = parseCsv(csv.out, input);
    // JSON Lines has no header, so a table without rows leaves the output empty. Splitting that
    // would give one empty line where none is expected.
    const Fields jsonLines =
        json.out.empty() ? Fields()
                         : splitAt(std::string_view(json.out).substr(0, json.out.size() - 1), '\n');
    // The extra line in TSV and CSV is the header. The loop below relies on these counts when it
    // reads r + 1 in those two and r in JSON.
    fuzz::require(tsvLines.size() == rows.size() + 1 && csvRecords.size() == rows.size() + 1 &&
                      jsonLines.size() == rows.size(),
                  "a format without exactly one line per row", input);
    fuzz::require(json.out.empty() || json.out.ends_with('\n'), "JSON: not ended by a line feed",
                  input);

    bool anyStopped = false;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const Fields texts = splitAt(rows[r], '\t');
        Fields fields = splitAt(tsvLines[r + 1], '\t');
        for (std::string& field : fields) {
            field = unescapedTsvField(field);
        }
        fuzz::require(fields.size() == columns, "TSV: a line with other than the page's columns",
                      input);
        fuzz::require(csvRecords[r + 1] == fields, "CSV and TSV fields differ", input);
        // Inputs the row leaves out must come back as empty fields. Texts beyond the last input
        // have no column here; the JSON comparison below covers them.
        for (std::size_t i = 0; i < inputs; ++i) {
            fuzz::require(fields[i] == (i < texts.size() ? texts[i] : ""),
                          "TSV: a text not written back as it was", input);
        }

        QJsonParseError error{};
        const QJsonDocument document =
            QJsonDocument::fromJson(QByteArray::fromStdString(jsonLines[r]), &error);
        fuzz::require(error.error == QJsonParseError::NoError && document.isObject(),
                      "JSON: a line that is not an object", input);
        const QJsonObject object = document.object();
        // The five are texts, results, messages, labels and status. Each is read below in a way
        // that fails when it is absent, so the count rules out additional keys.
        fuzz::require(object.size() == 5, "JSON: other keys than the five", input);
        std::vector<std::string> expectedTexts;
        for (const std::string& text : texts) {
            expectedTexts.push_back(asQtReadsIt(text));
        }
        fuzz::require(stringsOf(object["texts"], input) == expectedTexts,
                      "JSON: texts other than the row's", input);
        const std::vector<std::string> results = stringsOf(object["results"], input);
        // The results lie between the inputs and the final messages column: with 3 inputs and 2
        // result lines, fields 3 and 4.
        fuzz::require(results == Fields(fields.begin() + inputs, fields.end() - 1),
                      "JSON and TSV results differ", input);
        fuzz::require(
            asQtReadsIt(joined(stringsOf(object["messages"], input))) == asQtReadsIt(fields.back()),
            "JSON and TSV messages differ", input);
        // The heading, then one label per result with a number.
        const std::size_t labels = stringsOf(object["labels"], input).size();
        const auto numbers = static_cast<std::size_t>(std::count_if(
            results.begin(), results.end(), [](const std::string& r) { return !r.empty(); }));
        // A row without any number may have the heading alone or no labels at all; with two
        // numbers there must be three labels.
        fuzz::require(labels == numbers + 1 || (labels == 0 && numbers == 0),
                      "JSON: labels that do not match the results", input);
        // A status that is missing or not an integer becomes -1 and fails the next check.
        const int status = object["status"].toInt(-1);
        fuzz::require(status == 0 || status == 1, "JSON: a row status other than 0 or 1", input);
        fuzz::require(texts.size() <= inputs || status == 1,
                      "a row with too many texts that did not stop", input);
        anyStopped = anyStopped || status == 1;
    }
    // One stopped row is enough for exit status 1, and a table without rows must give 0. Checking
    // the JSON run suffices, since the three statuses were found equal above.
    fuzz::require(json.status == (anyStopped ? 1 : 0),
                  "the exit status does not follow the rows' statuses", input);
    return 0;
}
