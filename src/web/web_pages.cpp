// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web_pages.h"

#include <algorithm>
#include <new>
#include <optional>
#include <vector>

#include "calculator_page.h"
#include "decimal_separator.h"
#include "json_writer.h"
#include "page_handlers.h"
#include "page_registry.h"

namespace zemlix::web {

namespace {

using json::JsonWriter;

// Every control that a page's handlers read or write: the inputs' texts
// for the handlers, the result lines' numbers for the check.
std::vector<std::string_view> pageControls() {
    std::vector<std::string_view> controls;
    for (const calc::CalculatorPage* page : calc::calculatorPages()) {
        const std::vector<std::string_view> own = page->controls();
        controls.insert(controls.end(), own.begin(), own.end());
    }
    return controls;
}

// Searches the inputs of all the pages. A label or an unknown name gives false, and setText then
// ignores the text.
bool isPageInput(std::string_view control) {
    const auto pages = calc::calculatorPages();
    return std::any_of(pages.begin(), pages.end(), [control](const calc::CalculatorPage* page) {
        return std::any_of(
            page->inputs.begin(), page->inputs.end(),
            [control](const calc::PageInput& input) { return input.control == control; });
    });
}

std::string_view boxName(calc::PageEventKind kind) {
    switch (kind) {
        case calc::PageEventKind::MessageBox:
            return "message";
        case calc::PageEventKind::ErrorBox:
            return "error";
        case calc::PageEventKind::MathErrorBox:
            return "math";
        case calc::PageEventKind::Write:
            // takeEvents writes these events itself and never asks for their box name.
            break;
    }
    return "";
}

}  // namespace

// The recorder learns the controls of all pages at once. lastCalculations_ gets one empty entry
// for each page in notebook order, so a page's index serves for both lists.
WebPages::WebPages()
    : recorder_(pageControls()), lastCalculations_(calc::calculatorPages().size()) {}

// Events left over from before are dropped, so the answer holds only what the initialisation
// wrote.
std::string WebPages::start() {
    recorder_.clearEvents();
    calc::initialisePages(recorder_);
    return takeEvents();
}

void WebPages::setText(std::string_view control, std::string_view text) {
    // Labels are the handlers' to write.
    if (isPageInput(control)) {
        recorder_.putText(control, text);
    }
}

// Runs one handler and answers with its events as JSON. An unknown handler name runs nothing and
// gives an empty array. Only a Calculate action replaces the page's kept calculation; other
// actions leave it as it is.
std::string WebPages::handle(std::string_view handler, std::string_view decimalSeparator) {
    recorder_.clearEvents();
    bool outOfMemory = false;
    if (const std::optional<calc::PageHandler> found = calc::findPageHandler(handler)) {
        try {
            const auto separator = calc::DecimalSeparator::fromUtf8(decimalSeparator);
            const bool completed = recorder_.run(*found, separator);
            if (found->action == calc::PageAction::Calculate) {
                // Must follow the run directly, while the recorder still holds the inputs and
                // results that belong together. A calculation that stopped is kept as well, with
                // completed false, which the panel shows as "stopped".
                keepCalculation(*found->page, completed, separator);
            }
        } catch (const std::bad_alloc&) {
            // Such as a message that quotes a huge text: what was written
            // before still shows.
            outOfMemory = true;
        }
    }
    return takeEvents(outOfMemory);
}

const std::optional<check::ShownCalculation>& WebPages::lastCalculation(
    std::size_t pageIndex) const {
    // The function returns a reference, so the answer for an index out of range needs an object
    // that outlives the call.
    static const std::optional<check::ShownCalculation> none;
    return pageIndex < lastCalculations_.size() ? lastCalculations_[pageIndex] : none;
}

void WebPages::keepCalculation(const calc::CalculatorPage& page, bool completed,
                               const calc::DecimalSeparator& separator) {
    // Filled apart and moved into place at the end: if memory runs out while the texts are copied,
    // the page's earlier calculation stays whole.
    check::ShownCalculation kept{completed, {}, {}, separator};
    for (const calc::PageInput& input : page.inputs) {
        kept.inputTexts.emplace_back(recorder_.textAt(recorder_.slotOf(input.control)));
    }
    for (const calc::ResultLine& line : page.resultLines) {
        kept.resultNumbers.emplace_back(recorder_.numberAt(recorder_.slotOf(line.label)));
    }
    const auto pages = calc::calculatorPages();
    // The page is found by address, not by content, so it must be one of the objects that
    // calculatorPages lists; for a copy the index would be past the end.
    const auto index =
        static_cast<std::size_t>(std::find(pages.begin(), pages.end(), &page) - pages.begin());
    lastCalculations_[index] = std::move(kept);
}

// Writes the recorded events in the order they happened, so that the page can replay them, and
// then clears them: a second call would give an empty array.
std::string WebPages::takeEvents(bool outOfMemory) {
    JsonWriter json;
    const auto writeBox = [&json](calc::PageEventKind kind, std::string_view text) {
        json.beginObject();
        json.key("box");
        json.value(boxName(kind));
        json.key("caption");
        json.value(kApplicationTitle);
        json.key("text");
        json.value(text);
        json.endObject();
    };
    json.beginArray();
    for (std::size_t i = 0; i < recorder_.eventCount(); ++i) {
        const calc::PageEvent event = recorder_.event(i);
        if (event.kind == calc::PageEventKind::Write) {
            json.beginObject();
            json.key("write");
            json.value(event.control);
            json.key("text");
            json.value(event.text);
            json.endObject();
        } else {
            writeBox(event.kind, event.text);
        }
    }
    // The box for lack of memory has no event in the recorder, so it is added here, after
    // everything that was written before.
    if (outOfMemory) {
        writeBox(calc::PageEventKind::ErrorBox, kOutOfMemoryText);
    }
    json.endArray();
    recorder_.clearEvents();
    return json.text();
}

WebPages& sharedWebPages() {
    // Made on the first call and kept until the program ends, so all callers share the same texts
    // and kept calculations.
    static WebPages webPages;
    return webPages;
}

}  // namespace zemlix::web
