// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "page_run.h"

#include <utility>

namespace zemlix::cli {

// Runs one page again and again on a single recorder, each time from the same fresh state. The run
// looks up the slots of the page's controls once; the runner keeps a copy of every slot's starting
// text and puts it back before each run or refusal. Both return the same `PageRun`, so a result
// holds only until the next call.
PageRun::PageRun(const calc::CalculatorPage& page, const calc::PageRecorder& recorder)
    : recorder_(recorder), headingSlot_(recorder.slotOf(page.heading)) {
    for (const calc::PageInput& input : page.inputs) {
        inputSlots_.push_back(recorder.slotOf(input.control));
    }
    for (const calc::ResultLine& line : page.resultLines) {
        resultSlots_.push_back(recorder.slotOf(line.label));
    }
}

PageRunner::PageRunner(const PageCommand& command, const calc::DecimalSeparator& separator)
    : page_(command.page()),
      separator_(separator),
      // The other pages' labels that the start blanks are not kept: nothing
      // reads them.
      recorder_(page_.controls()),
      run_(page_, recorder_) {
    calc::initialisePages(recorder_);
    // The copies are taken after `initialisePages`, so they include the presets it writes.
    for (std::size_t slot = 0; slot < recorder_.controlCount(); ++slot) {
        freshTexts_.emplace_back(recorder_.textAt(slot));
    }
}

const PageRun& PageRunner::run(std::span<const std::string_view> texts) {
    startFresh();
    // The slot index is not checked, so the caller must not give more texts than the page has
    // inputs.
    for (std::size_t i = 0; i < texts.size(); ++i) {
        recorder_.lendText(run_.inputSlots_[i], texts[i]);
    }
    if (!recorder_.calculate(page_, separator_)) {
        run_.status_ = kFailed;
    }
    for (std::size_t i = 0; i < recorder_.eventCount(); ++i) {
        const calc::PageEvent event = recorder_.event(i);
        // Events other than writes are the run's messages, kept in the order they came.
        if (event.kind != calc::PageEventKind::Write) {
            run_.messages_.emplace_back(event.text);
        }
    }
    return run_;
}

const PageRun& PageRunner::refuse(std::string message) {
    startFresh();
    run_.refusal_ = std::move(message);
    // The message is stored in the run first and listed from there, so it does not depend on the
    // argument, which ends with the call.
    run_.messages_.push_back(run_.refusal_);
    run_.status_ = kFailed;
    return run_;
}

void PageRunner::startFresh() {
    for (std::size_t slot = 0; slot < freshTexts_.size(); ++slot) {
        recorder_.putText(slot, freshTexts_[slot]);
    }
    recorder_.clearEvents();
    run_.messages_.clear();
    // `run` sets the status only on failure, so an earlier kFailed would stay without this.
    run_.status_ = kCompleted;
}

}  // namespace zemlix::cli
