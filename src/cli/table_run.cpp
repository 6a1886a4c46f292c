// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "table_run.h"

#include <new>
#include <string>
#include <vector>

#include "page_run.h"
#include "table_input.h"
#include "table_writer.h"

namespace zemlix::cli {

namespace {

std::string tooManyTexts(const PageCommand& command, std::size_t count) {
    return "the row has " + std::to_string(count) + " texts, page " + std::string(command.name()) +
           " takes " + std::to_string(command.mostTexts()) + ": " + std::string(command.usage());
}

// Runs every row; returns whether all of them ran to their end.
bool runRows(const PageCommand& command, const calc::DecimalSeparator& separator, RowReader& reader,
             TableWriter& writer) {
    PageRunner runner(command, separator);
    std::vector<std::string_view> texts;
    bool allCompleted = true;
    while (const std::optional<std::string_view> row = reader.next()) {
        const std::size_t count = splitRow(*row, texts, command.mostTexts());
        const PageRun& run = count > command.mostTexts()
                                 ? runner.refuse(tooManyTexts(command, count))
                                 : runner.run(texts);
        allCompleted = allCompleted && run.status() == kCompleted;
        writer.writeRow(*row, texts, run);
    }
    return allCompleted;
}

}  // namespace

int runTable(const PageCommand& command, const TableOptions& options,
             const calc::DecimalSeparator& separator, const ReadBytes& standardInput,
             std::ostream& out, std::ostream& err) {
    try {
        const bool fromFile = options.file && *options.file != "-";
        const ReadBytes input = fromFile ? openInputFile(*options.file) : standardInput;
        const std::unique_ptr<TableWriter> writer = makeTableWriter(options.format, command, out);
        // Whatever is written goes out before the run waits for more input,
        // so rows piped in one by one get their results at once.
        RowReader reader([&](std::span<char> buffer) {
            writer->flush();
            return input(buffer);
        });
        writer->begin();
        bool allCompleted = false;
        try {
            allCompleted = runRows(command, separator, reader, *writer);
        } catch (const std::bad_alloc&) {
            // A row too large for the memory ends the run; the rows before
            // it keep their lines.
            writer->flush();
            throw;
        }
        writer->flush();
        return allCompleted ? kCompleted : kFailed;
    } catch (const InputError& error) {
        err << "zemlix-calc: " << error.what() << '\n';
    } catch (const OutputError& error) {
        err << "zemlix-calc: " << error.what() << '\n';
    }
    return kUsageError;
}

}  // namespace zemlix::cli
