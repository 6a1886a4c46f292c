// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs one page's calculation on a fresh page whose edits hold the texts
// given, as the page's calculate button would, and keeps what it showed:
// the labels, the text of every box, and the exit status. The one-shot run
// and every row of a table go through here.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "decimal_separator.h"
#include "exit_status.h"
#include "page_commands.h"
#include "page_recorder.h"

namespace zemlix::cli {

// What one run of a page showed.
class PageRun {
public:
    PageRun(const calc::CalculatorPage& page, const calc::PageRecorder& recorder);

    // The results heading and every result line in page order; a label
    // that the run did not write is empty.
    std::string_view heading() const { return recorder_.textAt(headingSlot_); }
    std::size_t resultLineCount() const { return resultSlots_.size(); }
    std::string_view resultLine(std::size_t index) const {
        return recorder_.textAt(resultSlots_[index]);
    }
    // The number text of a result line; empty when the run did not write
    // the line.
    std::string_view resultNumber(std::size_t index) const {
        return recorder_.numberAt(resultSlots_[index]);
    }
    // The text of an input, in the order of the page's inputs.
    std::string_view inputText(std::size_t index) const {
        return recorder_.textAt(inputSlots_[index]);
    }

    // The texts of the boxes shown, in order; valid until the next run.
    const std::vector<std::string_view>& messages() const { return messages_; }
    ExitStatus status() const { return status_; }

    // The labels the run shows in the order of the page, leaving out the
    // empty ones: what a one-shot run prints.
    template <typename Visit>
    void forEachShownLabel(Visit visit) const {
        if (!heading().empty()) {
            visit(heading());
        }
        for (std::size_t i = 0; i < resultSlots_.size(); ++i) {
            if (!resultLine(i).empty()) {
                visit(resultLine(i));
            }
        }
    }

private:
    friend class PageRunner;

    const calc::PageRecorder& recorder_;
    std::size_t headingSlot_;
    std::vector<std::size_t> inputSlots_;
    std::vector<std::size_t> resultSlots_;
    // Views of the recorder's events, or of the refusal: a message may quote
    // a text of any length, and is kept once.
    std::vector<std::string_view> messages_;
    std::string refusal_;
    ExitStatus status_ = kCompleted;
};

// Runs one page again and again, each time on a fresh page.
class PageRunner {
public:
    PageRunner(const PageCommand& command, const calc::DecimalSeparator& separator);
    PageRunner(const PageRunner&) = delete;
    PageRunner& operator=(const PageRunner&) = delete;

    // Puts `texts` into the page's first inputs (the others keep their
    // start texts) and presses the calculate button. At most
    // command.mostTexts() texts, lent to the page: the caller keeps them
    // until the next run, which the run's input texts view.
    const PageRun& run(std::span<const std::string_view> texts);

    // A run that does not reach the page: the page stays fresh and shows
    // the one message given, with the status kFailed.
    const PageRun& refuse(std::string message);

private:
    // Puts back the texts that the window's start leaves on the page.
    void startFresh();

    const calc::CalculatorPage& page_;
    const calc::DecimalSeparator& separator_;
    // Keeps the page's inputs, then its prompt, heading and result lines.
    calc::PageRecorder recorder_;
    PageRun run_;
    // What the page shows right after the window's start, worked out once.
    std::vector<std::string> freshTexts_;
};

}  // namespace zemlix::cli
