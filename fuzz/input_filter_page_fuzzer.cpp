// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzz target: the input filter page ("Фильтр_1"). Input lines: f, R1, R2, Q.
#include "page_fuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const zemlix::fuzz::PageLayout layout{
        .page = zemlix::calc::inputFilterPage(),
        .edits = {"Edit4", "Edit1", "Edit2", "Edit3"},
        .required = {"Edit1", "Edit2", "Edit3"},
        .prompt = "Label9",
        .heading = "Label5",
        .resultLines = {{"Label6", "Индуктивность катушки L1 = ", 3, " мкГн"},
                        {"Label7", "Величина емкости С1 = ", 5, " пФ"},
                        {"Label8", "Величина емкости С2 = ", 5, " пФ"}},
    };
    zemlix::fuzz::fuzzPage(layout, data, size);
    return 0;
}
