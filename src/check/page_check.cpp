// SPDX-FileCopyrightText: 2026 The Zemlix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "page_check.h"

#include "check_lines.h"
#include "page_network.h"

namespace zemlix::check {

namespace {

// Turns the texts of a calculated page into a check, and the check into the lines to show.
// checkPage reads the page first as a network and then as a coil, and runs a check just for the
// inputs it obtains. checkLines chooses by which inputs are present, so inputs whose check is
// absent still get lines of their own kind.
constexpr std::string_view kStoppedLine = "Проверки нет: расчет не завершен";

}  // namespace

PageCheck checkPage(const calc::CalculatorPage& page, bool completed,
                    std::span<const std::string_view> inputTexts,
                    std::span<const std::string_view> resultNumbers,
                    const calc::DecimalSeparator& separator, double powerWatts) {
    PageCheck check;
    // Kept as a pointer, not a copy: the page must outlive the check, because checkLines reads its
    // result lines through it.
    check.page = &page;
    check.powerWatts = powerWatts;
    // A calculation that stopped with a box leaves results of other inputs,
    // or none: nothing of them is worth checking.
    if (!completed) {
        return check;
    }
    check.networkInputs = shownNetwork(page, inputTexts, resultNumbers, separator);
    if (check.networkInputs) {
        check.network = checkNetwork(*check.networkInputs, powerWatts);
    }
    check.coilInputs = shownCoil(page, inputTexts, resultNumbers, separator);
    if (check.coilInputs) {
        check.coil = checkCoil(*check.coilInputs);
    }
    return check;
}

std::vector<std::string> checkLines(const PageCheck& check,
                                    const calc::DecimalSeparator& separator) {
    if (check.networkInputs) {
        return networkCheckLines(*check.networkInputs, check.network, check.powerWatts,
                                 check.page->resultLines, separator);
    }
    if (check.coilInputs) {
        return coilCheckLines(check.coil, separator);
    }
    return {std::string(kStoppedLine)};
}

}  // namespace zemlix::check
