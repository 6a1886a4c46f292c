// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web_pages.h"

#include <optional>
#include <vector>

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

WebPages::WebPages() : recorder_(pageControls()) {}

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
        recorder_.run(*found, calc::DecimalSeparator::fromUtf8(decimalSeparator));
    }
    return takeEvents();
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

}  // namespace zemlix::web
