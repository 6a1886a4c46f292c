// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "page_recorder.h"

namespace zemlix::calc {

// Keeps two separate things: slots with the current text of each kept control, and a log of the
// writes and boxes in order. A page's write reaches both, first the slot through putText, then the
// log through record; putText and lendText called alone leave the log untouched. slotOf links
// names to slots, and its result for an unknown name equals the slot count, which the writers test
// for and skip. Events store offsets into one shared string, not views, so they stay right when
// that string grows and moves.
PageRecorder::PageRecorder(std::vector<std::string_view> controls) {
    slots_.reserve(controls.size());
    for (const std::string_view control : controls) {
        slots_.push_back({control, {}, std::nullopt, {}});
    }
}

std::size_t PageRecorder::slotOf(std::string_view control) const {
    std::size_t slot = 0;
    while (slot < slots_.size() && slots_[slot].control != control) {
        ++slot;
    }
    return slot;
}

void PageRecorder::putText(std::size_t slot, std::string_view text) {
    if (slot < slots_.size()) {
        slots_[slot].text.assign(text);
        // textAt prefers a lent text, so one left here would hide the text just copied.
        slots_[slot].lent.reset();
        slots_[slot].number.clear();
    }
}

void PageRecorder::lendText(std::size_t slot, std::string_view text) {
    if (slot < slots_.size()) {
        slots_[slot].text.clear();
        slots_[slot].lent = text;
        slots_[slot].number.clear();
    }
}

void PageRecorder::putText(std::string_view control, std::string_view text) {
    putText(slotOf(control), text);
}

PageEvent PageRecorder::event(std::size_t index) const {
    const Event& event = events_[index];
    // Cutting pieces from a view gives views into eventTexts_; substr on the string itself would
    // give temporaries that die before the caller reads them.
    const std::string_view texts(eventTexts_);
    return {event.kind, texts.substr(event.controlBegin, event.controlSize),
            texts.substr(event.controlBegin + event.controlSize, event.textSize)};
}

void PageRecorder::clearEvents() {
    events_.clear();
    eventTexts_.clear();
}

std::string_view PageRecorder::text(std::string_view control) const {
    const std::size_t slot = slotOf(control);
    return slot < slots_.size() ? textAt(slot) : std::string_view();
}

void PageRecorder::setText(std::string_view control, std::string_view text) {
    putText(control, text);
    record(PageEventKind::Write, control, text);
}

void PageRecorder::setResultLine(std::string_view label, std::string_view text,
                                 std::string_view number) {
    const std::size_t slot = slotOf(label);
    putText(slot, text);
    if (slot < slots_.size()) {
        // Must follow putText, which clears the number along with replacing the text.
        slots_[slot].number.assign(number);
    }
    record(PageEventKind::Write, label, text);
}

void PageRecorder::showMessage(std::string_view message) {
    record(PageEventKind::MessageBox, {}, message);
}

void PageRecorder::showMathError(std::string_view report) {
    record(PageEventKind::MathErrorBox, {}, report);
}

void PageRecorder::record(PageEventKind kind, std::string_view control, std::string_view text,
                          std::string_view ending) {
    // Room for all of it at once: appending piece by piece could grow the
    // texts twice, and a failure leaves no event without its text.
    eventTexts_.reserve(eventTexts_.size() + control.size() + text.size() + ending.size());
    // The offset is taken before anything is appended. With 10 characters stored, "Label26" and a
    // text of 5 give begin 10 and control size 7, so event() finds the text at 17.
    events_.push_back({kind, eventTexts_.size(), control.size(), text.size() + ending.size()});
    eventTexts_ += control;
    eventTexts_ += text;
    eventTexts_ += ending;
}

}  // namespace zemlix::calc
