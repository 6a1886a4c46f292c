// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sweep_writer.h"

#include <array>
#include <string>
#include <vector>

#include "decimal_digits.h"
#include "export_text.h"
#include "json_writer.h"
#include "significant_text.h"
#include "touchstone.h"

namespace zemlix::check {

namespace {

// Turns a ladder's sweep into text and hands it to a sink piece by piece. writeSweep works out the
// frequencies once and picks the writer for the format; TSV and CSV share one writer and differ in
// delimiter, quoting and line ending. Here each point is computed just before it is written, so no
// table of results is held in memory. kColumns and numbersOf must list the quantities in the same
// order, because header and values meet by position alone.
constexpr std::array<std::string_view, 5> kColumns = {"f, МГц", "Zвх re, Ом", "Zвх im, Ом", "КСВ",
                                                      "передача, дБ"};

std::array<double, 5> numbersOf(const SweepPoint& point) {
    return {point.mhz, point.inputImpedance.real(), point.inputImpedance.imag(), point.swr,
            point.transferDb};
}

// A field of RFC 4180: quoted where it holds a comma, a quote or a line
// break, with its quotes doubled.
std::string csvField(std::string_view text) {
    // Quoting is not rare here: the column "f, МГц" holds a comma, and so does a value such as
    // 14,2 when the locale's decimal separator is a comma.
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        return std::string(text);
    }
    std::string field = "\"";
    for (const char c : text) {
        field += c;
        if (c == '"') {
            field += '"';
        }
    }
    return field + '"';
}

// Collects the fields of one row and sends them to the sink as a single piece. One object serves
// the whole table, header included, because writeTo leaves it empty for the next row.
class DelimitedLine {
public:
    explicit DelimitedLine(bool csv) : csv_(csv) {}

    void add(std::string_view text) {
        // An empty buffer means that no field was added yet, so a row must not begin with an empty
        // text: the second field would follow without a delimiter.
        if (!line_.empty()) {
            line_ += csv_ ? ',' : '\t';
        }
        line_ += csv_ ? csvField(text) : std::string(text);
    }

    void writeTo(const TextSink& out) {
        line_ += csv_ ? "\r\n" : "\n";
        out(line_);
        line_.clear();
    }

private:
    bool csv_;
    std::string line_;
};

void writeDelimited(const Ladder& ladder, const std::vector<double>& frequencies, bool csv,
                    const calc::DecimalSeparator& separator, const TextSink& out) {
    DelimitedLine line(csv);
    for (const std::string_view column : kColumns) {
        line.add(column);
    }
    // The header goes out before the loop, so a range without points still gives a table with its
    // column names.
    line.writeTo(out);
    for (const double mhz : frequencies) {
        for (const double value : numbersOf(sweepPoint(ladder, mhz))) {
            line.add(shortestText(value, separator));
        }
        line.writeTo(out);
    }
}

void writeJsonLines(const Ladder& ladder, const std::vector<double>& frequencies,
                    const TextSink& out) {
    for (const double mhz : frequencies) {
        const SweepPoint point = sweepPoint(ladder, mhz);
        // A new writer per point makes each line a JSON document of its own, as JSON Lines asks,
        // rather than an element of one large array.
        json::JsonWriter json;
        json.beginObject();
        json.key("f_mhz");
        json.value(point.mhz);
        json.key("input_impedance_ohm");
        json.beginArray();
        json.value(point.inputImpedance.real());
        json.value(point.inputImpedance.imag());
        json.endArray();
        json.key("swr");
        json.value(point.swr);
        json.key("transfer_db");
        json.value(point.transferDb);
        json.endObject();
        out(json.text());
        out("\n");
    }
}

}  // namespace

void writeSweep(const Ladder& ladder, const SweepRange& range, SweepFormat format,
                std::string_view title, const calc::DecimalSeparator& separator,
                const TextSink& out) {
    const std::vector<double> frequencies = sweepFrequencies(range);
    switch (format) {
        case SweepFormat::Tsv:
        case SweepFormat::Csv:
            writeDelimited(ladder, frequencies, format == SweepFormat::Csv, separator, out);
            return;
        case SweepFormat::JsonLines:
            writeJsonLines(ladder, frequencies, out);
            return;
        case SweepFormat::Touchstone:
            writeTouchstone(ladder, frequencies, title, out);
            return;
    }
}

}  // namespace zemlix::check
