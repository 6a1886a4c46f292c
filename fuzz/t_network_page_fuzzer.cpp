// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzz target: the T-network page ("Фильтр_Т"). Input lines: f, R1, R2.
#include "page_fuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const zemlix::fuzz::PageLayout layout{
        .page = zemlix::calc::tNetworkPage(),
        .edits = {"Edit5", "Edit6", "Edit7"},
        .required = {"Edit5", "Edit6", "Edit7"},
        .prompt = "Label15",
        .heading = "Label16",
        .resultLines = {{"Label17", "Индуктивность катушек L1 и L2= ", 3, " мкГн"},
                        {"Label18", "Величина емкости С1 = ", 5, " пФ"}},
    };
    zemlix::fuzz::fuzzPage(layout, data, size);
    return 0;
}
