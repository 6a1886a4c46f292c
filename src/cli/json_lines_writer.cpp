// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "json_lines_writer.h"

#include <string>

#include "check_json.h"
#include "json_string.h"
#include "row_reader.h"

namespace zemlix::cli {

// The keys in the order of a compact QJsonDocument, which sorts them; the
// line is written as it goes, so a row of any size needs no memory of its
// own.
void JsonLinesWriter::writeRow(std::string_view line, std::span<const std::string_view>,
                               const PageRun& run, const check::PageCheck* check) {
    write("{");
    if (check != nullptr) {
        write(R"("check":)");
        write(check::checkJson(*check));
        write(",");
    }
    write(R"("labels":[)");
    bool first = true;
    run.forEachShownLabel([&](std::string_view label) { element(label, first); });
    write(R"(],"messages":[)");
    first = true;
    for (const std::string_view message : run.messages()) {
        element(message, first);
    }
    write(R"(],"results":[)");
    first = true;
    for (std::size_t i = 0; i < run.resultLineCount(); ++i) {
        element(run.resultNumber(i), first);
    }
    write(R"(],"status":)");
    write(std::to_string(static_cast<int>(run.status())));
    write(R"(,"texts":[)");
    first = true;
    forEachText(line, [&](std::string_view text) { element(text, first); });
    write("]}\n");
}

void JsonLinesWriter::element(std::string_view text, bool& first) {
    if (!first) {
        write(",");
    }
    first = false;
    json::writeJsonString(text, [this](std::string_view piece) { write(piece); });
}

}  // namespace zemlix::cli
