// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The four calculator pages as the web page drives them: the texts of the
// edits as the page last set them, the handlers run on those texts, and
// what each handler did, as JSON events in order.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "page_recorder.h"
#include "shown_calculation.h"

namespace zemlix::web {

// The caption of every box, the application's title as the window
// derives it from its program file.
inline constexpr std::string_view kApplicationTitle = "zemlix";

// What the error box says when a handler runs out of memory.
inline constexpr std::string_view kOutOfMemoryText = "Out of memory.";

class WebPages {
public:
    WebPages();

    // What the window does to the pages when it is built.
    std::string start();

    // The current text of an edit; ignored for a control that is no
    // page's input.
    void setText(std::string_view control, std::string_view text);

    // Runs a page handler on the texts set, reading and writing numbers
    // with the separator given (its first UTF-8 character). An unknown
    // handler does nothing. A handler that runs out of memory ends with
    // the error box of kOutOfMemoryText after what it did before; the texts
    // set stay. Throws std::bad_alloc only when even that answer does not
    // fit into the memory.
    std::string handle(std::string_view handler, std::string_view decimalSeparator);

    // The last calculation of the page at `pageIndex` in notebook order;
    // none before its first, or for a page that does not exist.
    const std::optional<check::ShownCalculation>& lastCalculation(std::size_t pageIndex) const;

private:
    // The events recorded since the last call, as a JSON array, then the
    // out-of-memory box when `outOfMemory`.
    std::string takeEvents(bool outOfMemory = false);

    void keepCalculation(const calc::CalculatorPage& page, bool completed,
                         const calc::DecimalSeparator& separator);

    calc::PageRecorder recorder_;
    std::vector<std::optional<check::ShownCalculation>> lastCalculations_;
};

// The one set of pages that every exported function works on.
WebPages& sharedWebPages();

}  // namespace zemlix::web
