// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web_pages.h"

#include <algorithm>

#include "calculator_page.h"
#include "decimal_separator.h"
#include "json_writer.h"
#include "page_handlers.h"
#include "page_registry.h"

namespace zemlix::web {

namespace {

// Every control that a page's handlers read or write.
std::vector<std::string_view> pageControls() {
    std::vector<std::string_view> controls;
    for (const calc::CalculatorPage* page : calc::calculatorPages()) {
        const std::vector<std::string_view> own = page->controls();
        controls.insert(controls.end(), own.begin(), own.end());
    }
    return controls;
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
            break;
    }
    return "";
}

}  // namespace

WebPages::WebPages()
    : recorder_(pageControls()), lastCalculations_(calc::calculatorPages().size()) {}

std::string WebPages::start() {
    recorder_.clearEvents();
    calc::initialisePages(recorder_);
    return takeEvents();
}

void WebPages::setText(std::string_view control, std::string_view text) {
    recorder_.putText(control, text);
}

std::string WebPages::handle(std::string_view handler, std::string_view decimalSeparator) {
    recorder_.clearEvents();
    if (const std::optional<calc::PageHandler> found = calc::findPageHandler(handler)) {
        const bool completed =
            recorder_.run(*found, calc::DecimalSeparator::fromUtf8(decimalSeparator));
        if (found->action == calc::PageAction::Calculate) {
            keepCalculation(*found->page, completed);
        }
    }
    return takeEvents();
}

const std::optional<PageCalculation>& WebPages::lastCalculation(std::size_t pageIndex) const {
    static const std::optional<PageCalculation> none;
    return pageIndex < lastCalculations_.size() ? lastCalculations_[pageIndex] : none;
}

void WebPages::keepCalculation(const calc::CalculatorPage& page, bool completed) {
    PageCalculation kept{completed, {}, {}};
    for (const calc::PageInput& input : page.inputs) {
        kept.inputTexts.emplace_back(recorder_.textAt(recorder_.slotOf(input.control)));
    }
    for (const calc::ResultLine& line : page.resultLines) {
        kept.resultNumbers.emplace_back(recorder_.numberAt(recorder_.slotOf(line.label)));
    }
    const auto pages = calc::calculatorPages();
    const auto index =
        static_cast<std::size_t>(std::find(pages.begin(), pages.end(), &page) - pages.begin());
    lastCalculations_[index] = std::move(kept);
}

std::string WebPages::takeEvents() {
    JsonWriter json;
    json.beginArray();
    for (std::size_t i = 0; i < recorder_.eventCount(); ++i) {
        const calc::PageEvent event = recorder_.event(i);
        json.beginObject();
        if (event.kind == calc::PageEventKind::Write) {
            json.key("write");
            json.value(event.control);
        } else {
            json.key("box");
            json.value(boxName(event.kind));
            json.key("caption");
            json.value(kApplicationTitle);
        }
        json.key("text");
        json.value(event.text);
        json.endObject();
    }
    json.endArray();
    recorder_.clearEvents();
    return json.text();
}

WebPages& sharedWebPages() {
    static WebPages webPages;
    return webPages;
}

}  // namespace zemlix::web
