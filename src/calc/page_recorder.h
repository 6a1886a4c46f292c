// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A page view that keeps what the page's handlers did, in order: every text
// written and every box, each box with its kind. zemlix-calc and the web
// page run the calculators on one and show its record.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calculator_page.h"
#include "decimal_separator.h"
#include "error_box_text.h"
#include "exceptions.h"
#include "page_handlers.h"
#include "page_view.h"

namespace zemlix::calc {

enum class PageEventKind {
    Write,         // a text written into a control
    MessageBox,    // the plain box, such as the missing-values message
    ErrorBox,      // the application error box of an error that stopped a calculation
    MathErrorBox,  // the run-time library's math-error box, in mid-calculation
};

struct PageEvent {
    PageEventKind kind;
    std::string_view control;  // the control written; empty for a box
    std::string_view text;     // the text written or shown
};

class PageRecorder final : public PageView {
public:
    // Keeps the texts of `controls` (names that outlive the recorder), all
    // empty at first. Writes to other controls are recorded, not kept.
    explicit PageRecorder(std::vector<std::string_view> controls);

    // The position of a kept control, or controlCount() when it is not kept.
    std::size_t slotOf(std::string_view control) const;
    std::size_t controlCount() const { return slots_.size(); }
    std::string_view textAt(std::size_t slot) const {
        return slots_[slot].lent ? *slots_[slot].lent : slots_[slot].text;
    }
    // The number text of the result line last written into the control;
    // empty when none was written since its text was last put.
    std::string_view numberAt(std::size_t slot) const { return slots_[slot].number; }

    // Puts a text into a kept control without recording it: what the user
    // types into an edit, or a label put back to an earlier state. Unknown
    // controls are ignored.
    void putText(std::size_t slot, std::string_view text);
    void putText(std::string_view control, std::string_view text);
    // Puts a text into a kept control as putText does, but without a copy:
    // the caller keeps `text` unchanged until the control's text is put or
    // lent again. A row of a table lends its texts, which may be as long as
    // the memory allows.
    void lendText(std::size_t slot, std::string_view text);

    // The page's calculate button, and any page handler. An error that
    // stops the calculation is recorded as the application error box with
    // its text; no exception leaves. True when the calculation ran to its
    // end (a trigger change always does).
    bool calculate(const CalculatorPage& page, const DecimalSeparator& separator) {
        return recordingErrors([&] { return page.calculate(*this, separator); });
    }
    bool run(const PageHandler& handler, const DecimalSeparator& separator) {
        return recordingErrors([&] { return handler.run(*this, separator); });
    }

    // What was recorded since the last clearEvents(), in order. An event's
    // control and text are the recorder's own copies: their views stay
    // valid until the next event is recorded or the events are cleared.
    std::size_t eventCount() const { return events_.size(); }
    PageEvent event(std::size_t index) const;
    // Forgets the events; the kept texts stay.
    void clearEvents();

    std::string_view text(std::string_view control) const override;
    void setText(std::string_view control, std::string_view text) override;
    void setResultLine(std::string_view label, std::string_view text,
                       std::string_view number) override;
    void showMessage(std::string_view message) override;
    void showMathError(std::string_view report) override;

private:
    struct Slot {
        std::string_view control;
        std::string text;
        std::optional<std::string_view> lent;  // the text when it is lent
        std::string number;
    };
    // An event's control name and text live in eventTexts_, one after the
    // other, so that recording again and again reuses the memory of earlier
    // runs, and a name the caller made up for the call may go away.
    struct Event {
        PageEventKind kind;
        std::size_t controlBegin;
        std::size_t controlSize;
        std::size_t textSize;
    };

    // Records an event whose text is `text` followed by `ending`.
    void record(PageEventKind kind, std::string_view control, std::string_view text,
                std::string_view ending = {});

    template <typename Handle>
    bool recordingErrors(Handle handle) {
        try {
            return handle() == CalculationOutcome::Completed;
        } catch (const Exception& error) {
            // The message may quote a text of any length: it goes into the
            // record as it is, with no box text copied from it first.
            record(PageEventKind::ErrorBox, {}, error.message(), errorBoxEnding(error.message()));
            return false;
        }
    }

    std::vector<Slot> slots_;
    std::vector<Event> events_;
    std::string eventTexts_;
};

}  // namespace zemlix::calc
