// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzz target: the Pi-network page ("Фильтр_П"). Input lines: f, R1, R2, Q.
#include "page_fuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const zemlix::fuzz::PageLayout layout{
        .page = zemlix::calc::piNetworkPage(),
        .edits = {"Edit8", "Edit9", "Edit10", "Edit11"},
        .required = {"Edit8", "Edit9", "Edit10"},
        .prompt = "Label24",
        .heading = "Label25",
        .resultLines = {{"Label26", "Индуктивность катушки L1 = ", 3, " мкГн"},
                        {"Label27", "Величина емкости С1 = ", 5, " пФ"},
                        {"Label28", "Величина емкости С2 = ", 5, " пФ"}},
    };
    zemlix::fuzz::fuzzPage(layout, data, size);
    return 0;
}
