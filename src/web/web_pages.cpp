// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web_pages.h"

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

// Every page's inputs: the only texts that the handlers read, and so the
// only ones kept; writes to labels are recorded, and setText ignores them.
std::vector<std::string_view> pageInputs() {
    std::vector<std::string_view> inputs;
    for (const calc::CalculatorPage* page : calc::calculatorPages()) {
        for (const calc::PageInput& input : page->inputs) {
            inputs.push_back(input.control);
        }
    }
    return inputs;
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

WebPages::WebPages() : recorder_(pageInputs()) {}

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
    bool outOfMemory = false;
    if (const std::optional<calc::PageHandler> found = calc::findPageHandler(handler)) {
        try {
            recorder_.run(*found, calc::DecimalSeparator::fromUtf8(decimalSeparator));
        } catch (const std::bad_alloc&) {
            // Such as a message that quotes a huge text: what was written
            // before still shows.
            outOfMemory = true;
        }
    }
    return takeEvents(outOfMemory);
}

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
    if (outOfMemory) {
        writeBox(calc::PageEventKind::ErrorBox, kOutOfMemoryText);
    }
    json.endArray();
    recorder_.clearEvents();
    return json.text();
}

}  // namespace zemlix::web
