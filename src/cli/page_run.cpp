// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "page_run.h"

#include <algorithm>
#include <utility>

#include "error_box_text.h"
#include "exceptions.h"

namespace zemlix::cli {

PageRun::PageRun(const calc::CalculatorPage& page) : page_(page) {
    for (const std::string_view input : page.inputs) {
        texts_.push_back({input, {}});
    }
    texts_.push_back({page.prompt, {}});
    headingSlot_ = texts_.size();
    texts_.push_back({page.heading, {}});
    firstResultSlot_ = texts_.size();
    for (const calc::ResultLine& line : page.resultLines) {
        texts_.push_back({line.label, {}});
    }
    resultLineCount_ = page.resultLines.size();
}

std::string_view PageRun::resultNumber(std::size_t index) const {
    const calc::ResultLine& line = page_.resultLines[index];
    std::string_view text = resultLine(index);
    if (text.starts_with(line.prefix) && text.ends_with(line.suffix) &&
        text.size() >= line.prefix.size() + line.suffix.size()) {
        text.remove_prefix(line.prefix.size());
        text.remove_suffix(line.suffix.size());
    }
    return text;
}

PageRunner::PageRunner(const PageCommand& command, const calc::DecimalSeparator& separator)
    : separator_(separator),
      run_(command.page()),
      mathErrors_([this](std::string_view text) { run_.messages_.emplace_back(text); }) {
    calc::initialisePages(*this);
    for (const PageRun::ControlText& slot : run_.texts_) {
        freshTexts_.push_back(slot.text);
    }
}

const PageRun& PageRunner::run(std::span<const std::string_view> texts) {
    startFresh();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        run_.texts_[i].text.assign(texts[i]);
    }
    try {
        if (run_.page_.calculate(*this, separator_) == calc::CalculationOutcome::MissingValues) {
            run_.status_ = kFailed;
        }
    } catch (const calc::Exception& error) {
        run_.messages_.push_back(calc::errorBoxText(error.message()));
        run_.status_ = kFailed;
    }
    return run_;
}

const PageRun& PageRunner::refuse(std::string message) {
    startFresh();
    run_.messages_.push_back(std::move(message));
    run_.status_ = kFailed;
    return run_;
}

void PageRunner::startFresh() {
    for (std::size_t i = 0; i < freshTexts_.size(); ++i) {
        run_.texts_[i].text.assign(freshTexts_[i]);
    }
    run_.messages_.clear();
    run_.status_ = kCompleted;
}

// The page reads and writes only its own controls; the other pages' labels
// that the start blanks have no slot here and are never read.
std::string PageRunner::text(std::string_view control) const {
    const auto found = std::ranges::find(run_.texts_, control, &PageRun::ControlText::control);
    return found == run_.texts_.end() ? std::string() : found->text;
}

void PageRunner::setText(std::string_view control, std::string_view text) {
    const auto found = std::ranges::find(run_.texts_, control, &PageRun::ControlText::control);
    if (found != run_.texts_.end()) {
        found->text.assign(text);
    }
}

void PageRunner::showMessage(std::string_view message) { run_.messages_.emplace_back(message); }

}  // namespace zemlix::cli
