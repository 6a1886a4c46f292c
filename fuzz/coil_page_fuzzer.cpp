// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzz target: the coil page ("Катушка"). Input lines: L, D, winding length.
#include "page_fuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const zemlix::fuzz::PageLayout layout{
        .page = zemlix::calc::coilPage(),
        .edits = {"Edit12", "Edit13", "Edit14"},
        .required = {"Edit12", "Edit13", "Edit14"},
        .prompt = "Label34",
        .heading = "Label35",
        .resultLines = {{"Label36", "Число витков = ", 3, ""}},
        .usesPow = true,
    };
    zemlix::fuzz::fuzzPage(layout, data, size);
    return 0;
}
